// SettingsStore: the tables of rows by id, kept in memory like the values and written in the
// same transaction as them.
#include <exception>

#include "engine/core/Log.hpp"
#include "engine/storage/SettingsStore.hpp"

namespace eng {

bool SettingsStore::OpenTable(const TableLayout& layout) {
  if (!layout.Valid()) {
    Log::Warning("Settings table '" + layout.name + "' not opened: its name or a column is not a plain word");
    return false;
  }
  const auto known = tables_.find(layout.name);
  if (known != tables_.end()) {
    if (known->second.layout.columns == layout.columns) return true;
    Log::Warning("Settings table " + layout.name + " is already open with other columns");
    return false;
  }
  Table& table = tables_[layout.name];
  table.layout = layout;
  if (file_.empty() || !writable_) return true;
  try {
    FileResult r;
    if (!db_) r = SettingsFile::Open(file_, db_);
    if (r.ok()) r = db_->LoadTable(layout, table.rows);
    if (!r.ok()) {
      if (!db_ || r.status == FileStatus::Damaged) db_.reset();  // reopened at the next write
      // A table laid out otherwise is not ours to change; one that cannot be read now is written
      // to again row by row, which never touches the rows it holds.
      table.inFile = r.message.rfind("unexpected layout", 0) != 0;
      Log::Warning("Settings table " + layout.name + " could not be read from " + file_.string() + " (" +
                   r.message +
                   (table.inFile ? "); its new rows are written as they come"
                                 : "); it is left as it is and its rows are kept in memory for this run"));
    }
  } catch (const std::exception& e) {
    Log::Warning(std::string("Settings store error: ") + e.what());
  }
  return true;
}

const TableRows& SettingsStore::Rows(const std::string& table) const {
  static const TableRows kNone;
  const auto it = tables_.find(table);
  return it == tables_.end() ? kNone : it->second.rows;
}

void SettingsStore::PutRow(const std::string& table, long long id, TableRow row) {
  const auto it = tables_.find(table);
  if (it == tables_.end()) {
    Log::Warning("Settings table " + table + " is not open; row " + std::to_string(id) + " not written");
    return;
  }
  it->second.rows.insert_or_assign(id, std::move(row));
  if (file_.empty() || !it->second.inFile) return;
  unsavedRows_.insert({table, id});
  MarkChanged();
}

void SettingsStore::DeleteRow(const std::string& table, long long id) {
  const auto it = tables_.find(table);
  if (it == tables_.end() || it->second.rows.erase(id) == 0) return;
  if (file_.empty() || !it->second.inFile) return;
  unsavedRows_.insert({table, id});
  MarkChanged();
}

FileResult SettingsStore::WriteUnsavedRows() {
  for (const auto& [name, id] : unsavedRows_) {
    const Table& table = tables_.at(name);
    if (!table.inFile) continue;
    const auto row = table.rows.find(id);
    FileResult r = row == table.rows.end() ? db_->EraseRow(table.layout, id)
                                           : db_->PutRow(table.layout, id, row->second);
    if (!r.ok()) return r;
  }
  return {};
}

}  // namespace eng
