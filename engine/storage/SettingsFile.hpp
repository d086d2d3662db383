// The SQLite file behind the settings store: one table of key/value rows, and the tables of rows
// by id that the store's users declare (TableLayout).
// Writes outside Begin/Commit are each their own transaction; between them they land together or
// not at all. The file runs in WAL journal mode with synchronous=FULL, so a transaction is on disk
// when its commit returns. Statements are prepared once.
// Used only by SettingsStore, which decides what to do with failures.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// A stored setting keeps the type it was written with.
using SettingValue = std::variant<int, float, std::string>;
using SettingValues = std::unordered_map<std::string, SettingValue>;

// A table of rows by id beside the key/value settings: a name and its columns (besides "id").
// Names are plain lower-case words ([a-z_][a-z0-9_]*), fixed in the code, never taken from input.
struct TableLayout {
  std::string name;
  std::vector<std::string> columns;
  // True when the name and every column are plain words, none of them "id", none twice.
  bool Valid() const;
};
// One row: its cells by column. A column left out (or holding something the store never
// writes, a NULL or a blob) reads as absent.
using TableRow = std::map<std::string, SettingValue>;
using TableRows = std::map<long long, TableRow>;

enum class FileStatus {
  Ok,
  Failed,   // could not be done now (read-only folder, full disk, locked, ...); the file is intact
  Damaged,  // the file is not one SQLite can use as a settings database (corrupt, unsupported, a folder)
};

struct FileResult {
  FileStatus status = FileStatus::Ok;
  std::string message;  // what went wrong, for the log
  bool ok() const { return status == FileStatus::Ok; }
};

class SettingsFile {
 public:
  // Opens the file for reading and writing, creating it and its folders if missing, and checks its
  // integrity and layout. On success `out` holds the open file.
  static FileResult Open(const std::filesystem::path& file, std::unique_ptr<SettingsFile>& out);
  // Reads every value of a file that cannot be opened for writing, changing nothing on disk.
  // A missing file reads as empty.
  static FileResult ReadOnly(const std::filesystem::path& file, SettingValues& out);
  // Renames a damaged file, and the journal files next to it, to "<file>.damaged-<UTC time>" so it
  // is kept for inspection. Returns the new path, or an empty path with `error` set; then nothing
  // has moved (a journal that cannot follow the file brings the file back), unless putting it back
  // failed too, which `error` tells with the file's new place.
  static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error);

  ~SettingsFile();
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  // Replaces `out` with every stored value.
  FileResult Load(SettingValues& out);
  FileResult Put(const std::string& key, const SettingValue& value);
  FileResult Erase(const std::string& key);
  FileResult EraseAll();
  // Creates the table if the file lacks it and replaces `out` with its rows. A table of that name
  // whose columns differ is left as it is: Failed, saying so.
  FileResult LoadTable(const TableLayout& table, TableRows& out);
  // Writes (inserts or replaces) one row, creating the table if the file lacks it.
  FileResult PutRow(const TableLayout& table, long long id, const TableRow& row);
  FileResult EraseRow(const TableLayout& table, long long id);
  // A transaction: every write from Begin to a successful Commit lands at once. A failed Commit
  // rolls back; Rollback does nothing outside a transaction.
  FileResult Begin();
  FileResult Commit();
  void Rollback();
  // Closing will leave the file and its journal exactly as they are (for a damaged file).
  void KeepAsIs();

 private:
  SettingsFile() = default;
  FileResult Run(sqlite3_stmt* statement, const char* what);
  FileResult CreateTable(const TableLayout& table);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  std::set<std::string> tablesMade_;  // tables known to be in this file
};

}  // namespace eng
