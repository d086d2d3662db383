/*
 * Keeps settings in memory, answers reads from there, and carries changes to the SQLite file in
 * batches. A setter updates the values first and then records which keys differ from the file;
 * Commit, called at once or later when writes are deferred, passes the batch through Flush to
 * WriteUnsaved, which writes it in one transaction. Only a successful transaction empties the
 * record of unsaved changes, so a failed batch is kept for a later attempt. A damaged file is
 * closed, moved aside and replaced by a fresh one, both at opening and during a write. Once the
 * store is marked not writable, it works from memory alone.
 */
#include "engine/storage/SettingsStore.hpp"

#include <exception>

#include "engine/core/AppInfo.hpp"
#include "engine/core/Log.hpp"

namespace eng {
namespace {

void LogUnexpected(const std::exception& e) {
  Log::Warning(std::string("Settings store error: ") + e.what());
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& file) {
  if (file.empty()) {
    Log::Warning("No settings file given; settings are kept in memory for this run");
    return InMemory();
  }
  std::unique_ptr<SettingsStore> store(new SettingsStore(file));
  try {
    store->OpenFile();
  } catch (const std::exception& e) {
    LogUnexpected(e);
    store->db_.reset();
    store->writable_ = false;
  }
  return store;
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
  return std::unique_ptr<SettingsStore>(new SettingsStore({}));
}

std::filesystem::path SettingsStore::DefaultFile() {
  return AppInfo::DataDir() / "settings.sqlite3";
}

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

SettingsStore::~SettingsStore() {
  // Flush is called directly because Commit skips changes whose last attempt failed; here they get
  // one more try. An Abandoned outcome needs no message, as SetAside has logged it.
  if (!writable_ || UnsavedChanges() == 0) return;
  try {
    const std::size_t count = UnsavedChanges();
    std::string error;
    if (Flush(error) == FlushOutcome::Failed) {
      Log::Warning(std::to_string(count) + " settings changes could not be saved to " + file_.string() +
                   " (" + error + ")");
    }
  } catch (const std::exception& e) {
    LogUnexpected(e);
  }
}

void SettingsStore::OpenFile() {
  FileResult opened = SettingsFile::Open(file_, db_);
  if (opened.ok()) opened = db_->Load(values_);
  if (opened.ok()) {
    writable_ = true;
    return;
  }
  // KeepAsIs has to come before the reset, since closing the database could otherwise change the
  // file or its journal. The file must also be closed before SetAside renames it.
  if (db_ && opened.status == FileStatus::Damaged) db_->KeepAsIs();
  db_.reset();
  if (opened.status == FileStatus::Damaged) {
    if (SetAside(opened.message)) OpenFresh();
    return;
  }
  // The file cannot be opened for writing; keep what it holds and try writing again at each change.
  FileResult read = SettingsFile::ReadOnly(file_, values_);
  if (read.ok()) {
    // The store counts as writable although db_ is null: WriteUnsaved tries to open the file again
    // at the next change.
    writable_ = true;
    Log::Warning("Settings file " + file_.string() + " cannot be written (" + opened.message +
                 "); using the saved values, changes are kept in memory until it can be written");
  } else if (read.status == FileStatus::Damaged) {
    values_.clear();
    if (SetAside(read.message)) OpenFresh();
  } else {
    values_.clear();
    writable_ = false;
    Log::Warning("Cannot read settings file " + file_.string() + " (" + read.message +
                 "); leaving it untouched, settings are kept in memory for this run");
  }
}

void SettingsStore::OpenFresh() {
  writable_ = true;  // the damaged file is gone, so nothing of the player's can be overwritten
  if (FileResult r = SettingsFile::Open(file_, db_); !r.ok()) {
    db_.reset();
    writesFailing_ = true;  // this line is the warning; the next success is logged
    Log::Warning("Cannot start a fresh settings file " + file_.string() + " (" + r.message +
                 "); changes are kept in memory and written as soon as it can be made");
  }
}

bool SettingsStore::SetAside(const std::string& reason) {
  std::string error;
  const std::filesystem::path aside = SettingsFile::MoveAside(file_, error);
  if (aside.empty()) {
    // This stops Commit and the destructor from touching the file for the rest of the run.
    writable_ = false;
    Log::Warning("Settings file " + file_.string() + " is damaged (" + reason +
                 ") and cannot be moved aside (" + error + "); settings are kept in memory for this run");
    return false;
  }
  Log::Warning("Settings file " + file_.string() + " is damaged (" + reason + "); moved it to " +
               aside.string() + " and started a fresh one");
  return true;
}

template <typename T>
T SettingsStore::Get(const std::string& key, T def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : def;
}

int SettingsStore::GetInt(const std::string& key, int def) const {
  return Get<int>(key, def);
}
float SettingsStore::GetFloat(const std::string& key, float def) const {
  return Get<float>(key, def);
}
std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
  return Get<std::string>(key, def);
}
bool SettingsStore::HasKey(const std::string& key) const {
  return values_.contains(key);
}

void SettingsStore::Set(const std::string& key, SettingValue value) {
  try {
    // Memory is updated before Save, because WriteUnsaved looks the value up by key. The new value
    // also stays readable if the write fails.
    values_.insert_or_assign(key, std::move(value));
    Save(&key);
  } catch (const std::exception& e) {
    LogUnexpected(e);
  }
}

void SettingsStore::SetInt(const std::string& key, int value) {
  Set(key, value);
}
void SettingsStore::SetFloat(const std::string& key, float value) {
  Set(key, value);
}
void SettingsStore::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

void SettingsStore::DeleteKey(const std::string& key) {
  try {
    if (values_.erase(key) > 0) Save(&key);
  } catch (const std::exception& e) {
    LogUnexpected(e);
  }
}

void SettingsStore::DeleteAll() {
  try {
    values_.clear();
    Save(nullptr);
  } catch (const std::exception& e) {
    LogUnexpected(e);
  }
}

void SettingsStore::Save(const std::string* key) {
  if (file_.empty()) return;
  if (key) {
    unsaved_.insert(*key);
  } else {
    // Erasing everything covers the earlier key changes, and later ones are recorded after it.
    // Setting "a", deleting all, then setting "b" leaves the flag and only "b", written in that
    // order. Unsaved table rows are not affected.
    unsaved_.clear();
    eraseAllUnsaved_ = true;
  }
  MarkChanged();
}

void SettingsStore::MarkChanged() {
  changedSinceWrite_ = true;
  if (!deferWrites_) Commit();
}

void SettingsStore::DeferWrites(bool on) {
  deferWrites_ = on;
  if (!on) Commit();
}

void SettingsStore::Commit() {
  // Without the changedSinceWrite_ test, a Commit in each frame would retry a failing file every
  // time; now a retry waits for the next change.
  if (!writable_ || !changedSinceWrite_ || UnsavedChanges() == 0) return;
  changedSinceWrite_ = false;
  try {
    // Counted before Flush, which empties the record on success and rebuilds it after damage.
    const std::size_t count = UnsavedChanges();
    std::string error;
    const FlushOutcome outcome = Flush(error);
    if (outcome == FlushOutcome::Failed && !writesFailing_) {
      writesFailing_ = true;
      Log::Warning("Could not save settings to " + file_.string() + " (" + error + "); " +
                   std::to_string(count) +
                   " unsaved changes are kept for this run and written again with the next change");
    } else if (outcome == FlushOutcome::Saved && writesFailing_) {
      writesFailing_ = false;
      Log::Info("Settings are saved to " + file_.string() + " again");
    }
  } catch (const std::exception& e) {
    LogUnexpected(e);
  }
}

SettingsStore::FlushOutcome SettingsStore::Flush(std::string& error) {
  // The second attempt runs only after a damaged file was moved aside, and writes into the fresh
  // one. Any other failure ends the loop at once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const FileResult r = WriteUnsaved();
    if (r.ok()) return FlushOutcome::Saved;
    if (db_ && r.status == FileStatus::Damaged) db_->KeepAsIs();
    db_.reset();  // reopened at the next write, when the file may be writable again
    if (r.status == FileStatus::Failed) {
      error = r.message;
      return FlushOutcome::Failed;
    }
    if (!SetAside(r.message)) return FlushOutcome::Abandoned;
    // The fresh file is empty: everything this run holds has to be written into it.
    eraseAllUnsaved_ = false;
    unsaved_.clear();
    // Pending deletions drop out here, as the fresh file has nothing to delete.
    for (const auto& entry : values_) unsaved_.insert(entry.first);
    unsavedRows_.clear();
    for (const auto& [name, table] : tables_)
      for (const auto& row : table.rows) unsavedRows_.insert({name, row.first});
  }
  error = "the fresh file is damaged too";
  return FlushOutcome::Failed;
}

FileResult SettingsStore::WriteUnsaved() {
  if (!db_) {
    if (FileResult r = SettingsFile::Open(file_, db_); !r.ok()) return r;
  }
  if (FileResult r = db_->Begin(); !r.ok()) return r;
  auto write = [&]() -> FileResult {
    // The erase has to run before the puts, or it would remove the values written in this same
    // batch.
    if (eraseAllUnsaved_) {
      if (FileResult r = db_->EraseAll(); !r.ok()) return r;
    }
    for (const std::string& key : unsaved_) {
      const auto value = values_.find(key);
      // A recorded key with no value in memory was deleted, so its row is erased.
      FileResult r = value == values_.end() ? db_->Erase(key) : db_->Put(key, value->second);
      if (!r.ok()) return r;
    }
    if (FileResult r = WriteUnsavedRows(); !r.ok()) return r;
    // Committing inside the lambda sends a failed commit down the same path as a failed write,
    // with the record of unsaved changes still whole.
    return db_->Commit();
  };
  if (FileResult r = write(); !r.ok()) {
    db_->Rollback();  // nothing of this batch is in the file; all of it stays unsaved
    return r;
  }
  eraseAllUnsaved_ = false;
  unsaved_.clear();
  unsavedRows_.clear();
  return {};
}

}  // namespace eng
