#include "engine/storage/SettingsFile.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <system_error>
#include <vector>

namespace eng {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kHasTable = "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'";
constexpr const char* kSelect = "SELECT key, value FROM settings";
constexpr const char* kPut = "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)";
constexpr const char* kErase = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kEraseAll = "DELETE FROM settings";
constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kCommit = "COMMIT";
constexpr const char* kRollback = "ROLLBACK";
constexpr const char* kJournalFiles[] = {"-wal", "-shm", "-journal"};

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Failures that say nothing about the file itself: it is locked, the disk is full, the folder or
// the file may not be written or read, the machine is short of memory.
bool IsCircumstance(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
    case SQLITE_NOLFS:
      return true;
    default:
      return false;
  }
}

// SQLite's integrity report has one problem per line; the log wants one line.
std::string OneLine(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  return text;
}

FileResult Error(sqlite3* db, int rc, const char* what) {
  std::string message = std::string(what) + ": " + OneLine(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  return {IsDamage(rc) ? FileStatus::Damaged : FileStatus::Failed, std::move(message)};
}

// While a file is being opened and checked, any failure other than a circumstance means SQLite
// cannot use it as our store (an unsupported schema format, a broken header...): damage.
FileResult CheckError(sqlite3* db, int rc, const char* what) {
  FileResult r = Error(db, rc, what);
  if (!IsCircumstance(rc)) r.status = FileStatus::Damaged;
  return r;
}

FileResult Exec(sqlite3* db, const char* sql, const char* what) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? FileResult{} : Error(db, rc, what);
}

FileResult Prepare(sqlite3* db, const char* sql, sqlite3_stmt** out, const char* what) {
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
  return rc == SQLITE_OK ? FileResult{} : Error(db, rc, what);
}

// Closing a WAL database normally copies the journal into it; a damaged one must stay as it is.
void KeepFileAsIs(sqlite3* db, bool keep) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

FileResult CheckIntegrity(sqlite3* db) {
  sqlite3_stmt* raw = nullptr;
  const int prepared = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &raw, nullptr);
  if (prepared != SQLITE_OK) return CheckError(db, prepared, "checking integrity");
  StatementPtr check(raw);
  const int rc = sqlite3_step(raw);
  if (rc != SQLITE_ROW) return CheckError(db, rc, "checking integrity");
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
  const std::string verdict = text ? text : "";
  if (verdict != "ok") return {FileStatus::Damaged, "integrity check: " + OneLine(verdict)};
  return {};
}

FileResult HasTable(sqlite3* db, bool& has) {
  sqlite3_stmt* raw = nullptr;
  const int prepared = sqlite3_prepare_v2(db, kHasTable, -1, &raw, nullptr);
  if (prepared != SQLITE_OK) return CheckError(db, prepared, "reading the layout");
  StatementPtr query(raw);
  const int rc = sqlite3_step(raw);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return CheckError(db, rc, "reading the layout");
  has = rc == SQLITE_ROW;
  return {};
}

// A database that is sound but whose settings table has other columns is not ours to change.
FileResult PrepareSelect(sqlite3* db, sqlite3_stmt** out) {
  const int rc = sqlite3_prepare_v3(db, kSelect, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
  if (rc == SQLITE_OK) return {};
  return CheckError(db, rc, "unexpected layout");
}

FileResult ReadRows(sqlite3* db, sqlite3_stmt* select, SettingValues& out) {
  SettingValues values;
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
    switch (sqlite3_column_type(select, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(select, 1);
        if (v >= INT_MIN && v <= INT_MAX) values[std::move(key)] = static_cast<int>(v);
        break;
      }
      case SQLITE_FLOAT:
        values[std::move(key)] = static_cast<float>(sqlite3_column_double(select, 1));
        break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        values[std::move(key)] =
            std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 1)));
        break;
      }
      default:  // NULL or BLOB: never written by the store, read as absent
        break;
    }
  }
  sqlite3_reset(select);
  if (rc != SQLITE_DONE) return Error(db, rc, "reading settings");
  out = std::move(values);
  return {};
}

// "file:" URI for a path, with every byte outside the unreserved set percent-encoded.
std::string FileUri(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  std::filesystem::path p = file;
  p += suffix;
  return p;
}

// A path that holds something other than a file (a folder, a device) can never be our store.
FileResult CheckIsFile(const std::filesystem::path& file) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return {};
  return {FileStatus::Damaged,
          std::filesystem::is_directory(status) ? "it is a folder, not a file" : "it is not a regular file"};
}

// SQLite takes a file too short to hold a header (1 to 99 bytes) for an empty database and would
// write over it; any file that has bytes but not SQLite's header is not a store. An empty file is
// one: a store created and killed before its first page was written (its journal may hold it).
FileResult CheckHeader(const std::filesystem::path& file) {
  static constexpr char kMagic[] = "SQLite format 3";  // and its closing NUL: 16 bytes
  static constexpr std::uintmax_t kHeaderBytes = 100;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size == 0) return {};
  char head[sizeof kMagic] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};  // unreadable: SQLite says why
  in.read(head, sizeof head);
  if (size >= kHeaderBytes && in.gcount() == static_cast<std::streamsize>(sizeof head) &&
      std::equal(head, head + sizeof head, kMagic))
    return {};
  return {FileStatus::Damaged, "not a settings database (" + std::to_string(size) +
                                   (size < kHeaderBytes ? " bytes, too short for a database header)"
                                                        : " bytes without a database header)")};
}

FileResult ReadValues(const std::string& name, int flags, SettingValues& out) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  DbPtr db(raw);
  if (rc != SQLITE_OK) return Error(db.get(), rc, "opening to read");
  sqlite3_extended_result_codes(db.get(), 1);
  if (FileResult r = CheckIntegrity(db.get()); !r.ok()) return r;
  bool has = false;
  if (FileResult r = HasTable(db.get(), has); !r.ok()) return r;
  if (!has) {
    out.clear();
    return {};
  }
  sqlite3_stmt* select = nullptr;
  if (FileResult r = PrepareSelect(db.get(), &select); !r.ok()) return r;
  StatementPtr owned(select);
  return ReadRows(db.get(), select, out);
}

}  // namespace

FileResult SettingsFile::Open(const std::filesystem::path& file, std::unique_ptr<SettingsFile>& out) {
  out.reset();
  std::error_code ec;
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
      return {FileStatus::Failed,
              "cannot create folder " + file.parent_path().string() + ": " + ec.message()};
  }
  if (FileResult r = CheckIsFile(file); !r.ok()) return r;
  if (FileResult r = CheckHeader(file); !r.ok()) return r;
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  DbPtr db(raw);
  if (rc != SQLITE_OK) return Error(db.get(), rc, "opening");
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), 1000);
  KeepFileAsIs(db.get(), true);

  // Every check comes before the first change, so a file that fails one is left exactly as it was.
  if (FileResult r = CheckIntegrity(db.get()); !r.ok()) return r;
  bool has = false;
  if (FileResult r = HasTable(db.get(), has); !r.ok()) return r;
  std::unique_ptr<SettingsFile> opened(new SettingsFile());
  if (has) {
    if (FileResult r = PrepareSelect(db.get(), &opened->select_); !r.ok()) return r;
  }
  if (FileResult r = Exec(db.get(), "PRAGMA journal_mode=WAL", "setting the journal mode"); !r.ok()) return r;
  if (FileResult r = Exec(db.get(), "PRAGMA synchronous=FULL", "setting synchronous writes"); !r.ok())
    return r;
  if (!has) {
    if (FileResult r = Exec(db.get(), kCreateTable, "creating the settings table"); !r.ok()) return r;
    if (FileResult r = PrepareSelect(db.get(), &opened->select_); !r.ok()) return r;
  }
  opened->db_ = db.release();
  for (auto [sql, statement] :
       {std::pair{kPut, &opened->put_}, std::pair{kErase, &opened->erase_},
        std::pair{kEraseAll, &opened->eraseAll_}, std::pair{kBegin, &opened->begin_},
        std::pair{kCommit, &opened->commit_}, std::pair{kRollback, &opened->rollback_}}) {
    if (FileResult r = Prepare(opened->db_, sql, statement, "preparing a statement"); !r.ok()) return r;
  }
  KeepFileAsIs(opened->db_, false);  // sound: a normal close may tidy the journal away
  out = std::move(opened);
  return {};
}

FileResult SettingsFile::ReadOnly(const std::filesystem::path& file, SettingValues& out) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    if (ec) return {FileStatus::Failed, "cannot look at the file: " + ec.message()};
    out.clear();
    return {};
  }
  if (FileResult r = CheckIsFile(file); !r.ok()) return r;
  if (FileResult r = CheckHeader(file); !r.ok()) return r;
  FileResult r = ReadValues(file.string(), SQLITE_OPEN_READONLY, out);
  if (r.ok() || r.status == FileStatus::Damaged) return r;
  // In a read-only folder SQLite cannot create the journal's shared-memory file. The main file alone
  // is complete when no journal content is left over; immutable=1 reads it without locks or journal.
  const std::uintmax_t journal = std::filesystem::file_size(WithSuffix(file, "-wal"), ec);
  if (!ec && journal > 0) return r;
  return ReadValues(FileUri(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, out);
}

std::filesystem::path SettingsFile::MoveAside(const std::filesystem::path& file, std::string& error) {
  const std::string base = file.string() + ".damaged-" + UtcStamp();
  std::filesystem::path aside = base;
  std::error_code ec;
  // Never overwrite an earlier damaged copy (two in the same second).
  for (int n = 2;
       std::filesystem::exists(aside, ec) || std::filesystem::exists(WithSuffix(aside, "-wal"), ec); ++n) {
    aside = base + "-" + std::to_string(n);
  }
  // The journal files belong to the damaged copy: they travel with it, or nothing moves. Left
  // behind, a write-ahead journal would be read into the fresh database and missed by the copy.
  std::vector<std::string> journals;
  for (const char* suffix : kJournalFiles) {
    const std::filesystem::path journal = WithSuffix(file, suffix);
    const bool there = std::filesystem::exists(std::filesystem::symlink_status(journal, ec));
    if (ec && ec != std::errc::no_such_file_or_directory) {
      error = "cannot look at its journal " + journal.string() + ": " + ec.message();
      return {};
    }
    if (there) journals.push_back(suffix);
  }
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    error = "cannot rename it: " + ec.message();
    return {};
  }
  for (size_t i = 0; i < journals.size(); ++i) {
    std::filesystem::rename(WithSuffix(file, journals[i]), WithSuffix(aside, journals[i]), ec);
    if (!ec) continue;
    error = "cannot rename its journal " + WithSuffix(file, journals[i]).string() + ": " + ec.message();
    // Put back what moved, so the file and its journal stay together where they were.
    std::error_code back;
    for (size_t j = i; j-- > 0;) {
      std::error_code one;
      std::filesystem::rename(WithSuffix(aside, journals[j]), WithSuffix(file, journals[j]), one);
      if (one) back = one;
    }
    std::error_code mainBack;
    std::filesystem::rename(aside, file, mainBack);
    if (mainBack) back = mainBack;
    if (back) error += "; could not put it back (" + back.message() + "), the file is now " + aside.string();
    return {};
  }
  return aside;
}

SettingsFile::~SettingsFile() {
  for (sqlite3_stmt* s : {select_, put_, erase_, eraseAll_, begin_, commit_, rollback_}) sqlite3_finalize(s);
  sqlite3_close_v2(db_);
}

FileResult SettingsFile::Load(SettingValues& out) {
  // The integrity check at open only looks at the structure; reading every row proves the rest.
  return ReadRows(db_, select_, out);
}

FileResult SettingsFile::Run(sqlite3_stmt* statement, const char* what) {
  int rc = sqlite3_step(statement);
  FileResult result = rc == SQLITE_DONE ? FileResult{} : Error(db_, rc, what);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return result;
}

FileResult SettingsFile::Put(const std::string& key, const SettingValue& value) {
  sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(put_, 2, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_double(put_, 2, static_cast<double>(*f));
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_text(put_, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
  return Run(put_, "writing");
}

FileResult SettingsFile::Erase(const std::string& key) {
  sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  return Run(erase_, "deleting");
}

void SettingsFile::KeepAsIs() {
  KeepFileAsIs(db_, true);
}

FileResult SettingsFile::EraseAll() {
  return Run(eraseAll_, "deleting everything");
}

FileResult SettingsFile::Begin() {
  return Run(begin_, "starting a transaction");
}

FileResult SettingsFile::Commit() {
  FileResult r = Run(commit_, "committing");
  if (!r.ok()) Rollback();
  return r;
}

void SettingsFile::Rollback() {
  tablesMade_.clear();  // a table made in the transaction is gone with it
  if (!sqlite3_get_autocommit(db_)) Run(rollback_, "rolling back");
}

}  // namespace eng
