// The persistent key-value settings store: ints, floats and strings by key, kept in one SQLite file.
//
// Reads are served from memory: every value is loaded when the store opens. Writes go to memory and
// then to the file; a write is durable (on disk, surviving a killed process) when the call returns.
// With DeferWrites(true) (the game, which calls Commit at the end of every frame) writes wait in
// memory until Commit, which puts all of them in the file in one transaction: the writes of one
// frame land together or not at all, and a first start's defaults cost one commit. Either way a
// killed process leaves each value old or new, never torn.
//
// Types: a key holds the type it was last written with. Reading it as another type returns the
// default, like other engines' preference stores (GetInt of a float key gives `def`); HasKey is
// true whatever the type. Writing a key with another type replaces it.
//
// Failures never throw and never stop the game:
// - A damaged file (not a database, corrupt, failing its integrity check, or reporting corruption
//   at a later write) is renamed to "<file>.damaged-<UTC time>" and kept; one warning is logged and
//   a fresh file starts. A store that was already running writes all its values into the fresh file.
// - A damaged file is any that SQLite cannot use as this store (also an unsupported format, or a
//   folder where the file should be); only a lock, a full disk or missing rights count as not damage.
// - A write that cannot reach the file (read-only folder, full disk, ...) logs one warning when
//   writes start failing and one line when they work again. The new values stay visible for the
//   rest of the run and are written again with the next change, so they reach the file as soon as
//   the file can be written.
// - A file that exists but cannot be read at all is left untouched for the whole run (writing
//   defaults over it would lose the player's data); the store then works in memory and says so once.
//
// Tables: beside the key/value settings the store keeps tables of rows by id (a saved outfit a
// row), each declared once with OpenTable. Rows are read into memory when the table is opened and
// written like values: in the same transaction as the key/value writes of the frame, so a row and
// the values written with it land together or not at all. A table whose stored layout differs from
// the declared one is left untouched in the file; its rows then live in memory for the run (one
// warning). DeleteAll erases the key/value settings only; rows are deleted one by one.
//
// One store per file per process; it assumes no other program writes the file while it is open.
// Main thread only, like the rest of the game.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/storage/SettingsFile.hpp"

namespace eng {

class SettingsStore {
 public:
  // Opens (or creates, with its folders) the store in `file`. Never null; an empty path gives an
  // in-memory store and a warning.
  static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
  // A store that keeps its values in memory only, for tests and as a fallback.
  static std::unique_ptr<SettingsStore> InMemory();
  // The game's settings file: "settings.sqlite3" in the app's persistent data folder.
  static std::filesystem::path DefaultFile();

  // Writes whatever is still unsaved one last time.
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  int GetInt(const std::string& key, int def = 0) const;
  void SetInt(const std::string& key, int value);
  float GetFloat(const std::string& key, float def = 0.0f) const;
  void SetFloat(const std::string& key, float value);
  std::string GetString(const std::string& key, const std::string& def = "") const;
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Declares the table `layout.name` and reads its rows (an invalid layout is refused, logged).
  // Opening it again with the same layout does nothing; false when it cannot be used at all.
  bool OpenTable(const TableLayout& layout);
  // The rows of an open table (empty for one never opened).
  const TableRows& Rows(const std::string& table) const;
  // Writes or deletes one row of an open table; ignored, logged, for a table never opened.
  void PutRow(const std::string& table, long long id, TableRow row);
  void DeleteRow(const std::string& table, long long id);

  // While on, writes wait in memory for Commit. Turning it off commits what waits.
  void DeferWrites(bool on);
  // Writes every waiting change to the file in one transaction (nothing if none is waiting).
  void Commit();

  // The file behind the store; empty for an in-memory store.
  const std::filesystem::path& File() const { return file_; }
  // Changes of this run that have not reached the file yet.
  std::size_t UnsavedChanges() const {
    return unsaved_.size() + unsavedRows_.size() + (eraseAllUnsaved_ ? 1 : 0);
  }

 private:
  explicit SettingsStore(std::filesystem::path file);
  template <typename T>
  T Get(const std::string& key, T def) const;
  void Set(const std::string& key, SettingValue value);
  void OpenFile();
  void OpenFresh();
  // Records a change (of `key`, or of everything when null) and, unless writes are deferred,
  // writes all unsaved changes.
  void Save(const std::string* key);
  enum class FlushOutcome { Saved, Failed, Abandoned };
  FlushOutcome Flush(std::string& error);
  FileResult WriteUnsaved();
  FileResult WriteUnsavedRows();
  void MarkChanged();
  // Moves the damaged file aside and logs it; false (also logged) if it cannot be moved.
  bool SetAside(const std::string& reason);

  std::filesystem::path file_;
  std::unique_ptr<SettingsFile> db_;  // null while the file is not open
  bool writable_ = false;             // false: never touch the file this run
  SettingValues values_;
  std::set<std::string> unsaved_;
  bool eraseAllUnsaved_ = false;
  bool deferWrites_ = false;
  bool changedSinceWrite_ = false;  // a change came after the last attempt to write
  bool writesFailing_ = false;      // the last attempt failed; its warning is logged

  struct Table {
    TableLayout layout;
    TableRows rows;
    bool inFile = true;  // false: its stored layout differs; never written this run
  };
  std::map<std::string, Table> tables_;
  std::set<std::pair<std::string, long long>> unsavedRows_;  // (table, id)
};

}  // namespace eng
