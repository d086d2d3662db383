// SettingsFile: the tables of rows by id (TableLayout), kept beside the key/value table in the
// same file, so their writes share its transactions.
#include <sqlite3.h>

#include <climits>
#include <memory>

#include "engine/storage/SettingsFile.hpp"

namespace eng {
namespace {

struct StatementFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Accepts 1 to 64 characters, so "slot_2" passes while "2nd" and "Slot" do not. Table and column
// names cannot be bound as parameters and go into the SQL text itself; this check keeps quotes out
// of them, which is why Quoted escapes nothing.
bool PlainWord(const std::string& word) {
  if (word.empty() || word.size() > 64 || (word[0] >= '0' && word[0] <= '9')) return false;
  for (char c : word)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

FileResult Failure(sqlite3* db, int rc, const std::string& what) {
  // The low byte of an extended result code is its primary code: SQLITE_CORRUPT_INDEX is 779, or 3
  // * 256 + 11, and 779 & 0xff gives 11, SQLITE_CORRUPT. Without the mask such damage would come
  // back as Failed, and the store would not move the file aside.
  const int primary = rc & 0xff;
  const bool damage = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
  return {damage ? FileStatus::Damaged : FileStatus::Failed, what + ": " + sqlite3_errmsg(db)};
}

FileResult Prepare(sqlite3* db, const std::string& sql, StatementPtr& out, const std::string& what) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr);
  out.reset(raw);
  return rc == SQLITE_OK ? FileResult{} : Failure(db, rc, what);
}

FileResult Step(sqlite3* db, sqlite3_stmt* statement, const std::string& what) {
  const int rc = sqlite3_step(statement);
  return rc == SQLITE_DONE ? FileResult{} : Failure(db, rc, what);
}

void Bind(sqlite3_stmt* statement, int index, const SettingValue& value) {
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(statement, index, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_double(statement, index, static_cast<double>(*f));
  } else {
    const std::string& s = std::get<std::string>(value);
    // SQLITE_TRANSIENT makes SQLite copy the text during the call. Passing the length keeps zero
    // bytes inside the string.
    sqlite3_bind_text(statement, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
}

// Reads a cell the way the key/value table reads its values; false for one the store never writes.
bool ReadCell(sqlite3_stmt* statement, int column, SettingValue& out) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 v = sqlite3_column_int64(statement, column);
      // An integer outside the range of int, such as 3000000000, makes the cell read as absent
      // instead of being cut to a different number.
      if (v < INT_MIN || v > INT_MAX) return false;
      out = static_cast<int>(v);
      return true;
    }
    case SQLITE_FLOAT:
      out = static_cast<float>(sqlite3_column_double(statement, column));
      return true;
    case SQLITE_TEXT: {
      // The text is fetched before its length, because sqlite3_column_text may convert the cell
      // and sqlite3_column_bytes then counts the converted form.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      out = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
      return true;
    }
    default:
      return false;
  }
}

std::string Quoted(const std::string& word) {
  return "\"" + word + "\"";
}

std::string ColumnList(const TableLayout& table) {
  std::string list = "id";
  for (const std::string& column : table.columns) list += ", " + Quoted(column);
  return list;
}

}  // namespace

bool TableLayout::Valid() const {
  if (!PlainWord(name) || name == "settings" || name.rfind("sqlite", 0) == 0) return false;
  std::set<std::string> seen;
  // CreateTable adds the id column itself, and SQLite refuses a table that names a column twice.
  for (const std::string& column : columns)
    if (!PlainWord(column) || column == "id" || !seen.insert(column).second) return false;
  return true;
}

FileResult SettingsFile::CreateTable(const TableLayout& table) {
  if (!table.Valid()) return {FileStatus::Failed, "table " + table.name + " has a name that is not allowed"};
  if (tablesMade_.count(table.name)) return {};
  std::string sql = "CREATE TABLE IF NOT EXISTS " + Quoted(table.name) + " (id INTEGER PRIMARY KEY NOT NULL";
  // The columns get no declared type, so SQLite stores each value as it was bound, without
  // converting it. That lets ReadCell tell an int from a float or a string by the type of the
  // cell.
  for (const std::string& column : table.columns) sql += ", " + Quoted(column);
  sql += ")";
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    return Failure(db_, sqlite3_extended_errcode(db_), "creating table " + table.name);
  // A rolled-back transaction undoes the CREATE TABLE but not this entry. SettingsStore::Flush
  // drops the whole SettingsFile after a failed write, and the set goes with it; a caller that
  // kept the object would find the table missing.
  tablesMade_.insert(table.name);
  return {};
}

FileResult SettingsFile::LoadTable(const TableLayout& table, TableRows& out) {
  if (FileResult r = CreateTable(table); !r.ok()) return r;
  StatementPtr select;
  if (FileResult r = Prepare(db_, "SELECT " + ColumnList(table) + " FROM " + Quoted(table.name), select,
                             "unexpected layout of table " + table.name);
      !r.ok()) {
    tablesMade_.erase(table.name);  // not ours to write into
    return r;
  }
  // Rows are collected here and handed over only after SQLITE_DONE, so a read that fails halfway
  // leaves the caller's rows as they were.
  TableRows rows;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    TableRow row;
    for (size_t c = 0; c < table.columns.size(); ++c) {
      SettingValue value;
      // Result column 0 is the id, so layout column c is at c + 1.
      if (ReadCell(select.get(), static_cast<int>(c) + 1, value)) row[table.columns[c]] = std::move(value);
    }
    rows[sqlite3_column_int64(select.get(), 0)] = std::move(row);
  }
  if (rc != SQLITE_DONE) return Failure(db_, rc, "reading table " + table.name);
  out = std::move(rows);
  return {};
}

FileResult SettingsFile::PutRow(const TableLayout& table, long long id, const TableRow& row) {
  if (FileResult r = CreateTable(table); !r.ok()) return r;
  std::string sql =
      "INSERT OR REPLACE INTO " + Quoted(table.name) + " (" + ColumnList(table) + ") VALUES (?1";
  // Parameter 1 is the id and layout column c takes parameter c + 2, in the order of ColumnList.
  // Two columns give "VALUES (?1, ?2, ?3)".
  for (size_t c = 0; c < table.columns.size(); ++c) sql += ", ?" + std::to_string(c + 2);
  sql += ")";
  StatementPtr put;
  if (FileResult r = Prepare(db_, sql, put, "writing a row of " + table.name); !r.ok()) return r;
  sqlite3_bind_int64(put.get(), 1, id);
  for (size_t c = 0; c < table.columns.size(); ++c) {
    const auto cell = row.find(table.columns[c]);
    // A parameter left unbound is NULL, which reads back as absent. The whole row is replaced, so
    // a column missing from the new row loses its old value.
    if (cell != row.end()) Bind(put.get(), static_cast<int>(c) + 2, cell->second);
  }
  return Step(db_, put.get(), "writing a row of " + table.name);
}

FileResult SettingsFile::EraseRow(const TableLayout& table, long long id) {
  // The table has to exist before the DELETE can be prepared, also in a fresh file. Deleting an id
  // that has no row still succeeds.
  if (FileResult r = CreateTable(table); !r.ok()) return r;
  StatementPtr erase;
  if (FileResult r = Prepare(db_, "DELETE FROM " + Quoted(table.name) + " WHERE id = ?1", erase,
                             "deleting a row of " + table.name);
      !r.ok())
    return r;
  sqlite3_bind_int64(erase.get(), 1, id);
  return Step(db_, erase.get(), "deleting a row of " + table.name);
}

}  // namespace eng
