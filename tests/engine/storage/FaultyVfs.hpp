// A SQLite file layer for tests that fails on demand: while installed it is SQLite's default, so
// every database opened in the meantime (the settings store's) reads and writes through it, and
// the writes or syncs it is told to fail return the error a full disk or a broken disk gives.
#pragma once

namespace eng::test {

class FaultyVfs {
 public:
  enum class Fault { None, DiskFull, WriteError, SyncError };

  // Registers the layer as the default; the destructor puts the previous default back.
  FaultyVfs();
  ~FaultyVfs();
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

  // From now on, every write (DiskFull, WriteError) or sync (SyncError) fails; None stops failing.
  void Inject(Fault fault);
  // Writes and syncs that failed so far.
  int failures() const;
};

}  // namespace eng::test
