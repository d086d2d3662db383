/*
 * Puts a thin layer over SQLite's default VFS and makes writes or syncs fail on request. The
 * constructor registers a copy of that VFS with its own xOpen; Open then gives each file a method
 * table whose xWrite and xSync check the injected fault before forwarding. Reads, truncates, locks
 * and shared memory reach the real file whatever the fault is. The fault and the counter are
 * file-level state, which the constructor resets.
 */
#include "FaultyVfs.hpp"

#include <sqlite3.h>

#include <cstring>

namespace eng::test {
namespace {

// One layer at a time; SQLite's own functions are called through `base`.
sqlite3_vfs* base = nullptr;
sqlite3_vfs layer;
FaultyVfs::Fault fault = FaultyVfs::Fault::None;
int failureCount = 0;

// A file of the layer: SQLite's own file object follows it in the same allocation.
struct LayerFile {
  // SQLite handles a LayerFile as a plain sqlite3_file, so head must stay the first member for the
  // cast in Of to hold.
  sqlite3_file head;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
LayerFile* Of(sqlite3_file* f) {
  return reinterpret_cast<LayerFile*>(f);
}

int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  // A failed write returns before the real file is touched, so none of its data lands there. The
  // two faults differ only in the code returned.
  if (fault == FaultyVfs::Fault::DiskFull || fault == FaultyVfs::Fault::WriteError) {
    ++failureCount;
    return fault == FaultyVfs::Fault::DiskFull ? SQLITE_FULL : SQLITE_IOERR_WRITE;
  }
  sqlite3_file* r = Of(f)->real();
  return r->pMethods->xWrite(r, data, amount, offset);
}

int Sync(sqlite3_file* f, int flags) {
  // Earlier writes have already gone to the real file by now; only the sync is withheld.
  if (fault == FaultyVfs::Fault::SyncError) {
    ++failureCount;
    return SQLITE_IOERR_FSYNC;
  }
  sqlite3_file* r = Of(f)->real();
  return r->pMethods->xSync(r, flags);
}

// Every other method forwards to SQLite's own file.
sqlite3_io_methods methods;
bool methodsReady = false;

void PrepareMethods(const sqlite3_io_methods* real) {
  // One table serves all files of the layer, filled when the first one opens. The forwarders look
  // up the method in their own file's pMethods at each call, not in this copy.
  if (methodsReady) return;
  methodsReady = true;
  methods = *real;  // version and any method not wrapped below
  methods.xClose = [](sqlite3_file* f) {
    sqlite3_file* r = Of(f)->real();
    return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
  };
  methods.xRead = [](sqlite3_file* f, void* d, int n, sqlite3_int64 o) {
    sqlite3_file* r = Of(f)->real();
    return r->pMethods->xRead(r, d, n, o);
  };
  methods.xWrite = Write;
  methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
    sqlite3_file* r = Of(f)->real();
    return r->pMethods->xTruncate(r, size);
  };
  methods.xSync = Sync;
  methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
    sqlite3_file* r = Of(f)->real();
    return r->pMethods->xFileSize(r, size);
  };
  methods.xLock = [](sqlite3_file* f, int l) {
    sqlite3_file* r = Of(f)->real();
    return r->pMethods->xLock(r, l);
  };
  methods.xUnlock = [](sqlite3_file* f, int l) {
    sqlite3_file* r = Of(f)->real();
    return r->pMethods->xUnlock(r, l);
  };
  methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
    sqlite3_file* r = Of(f)->real();
    return r->pMethods->xCheckReservedLock(r, out);
  };
  methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
    sqlite3_file* r = Of(f)->real();
    return r->pMethods->xFileControl(r, op, arg);
  };
  methods.xSectorSize = [](sqlite3_file* f) {
    sqlite3_file* r = Of(f)->real();
    return r->pMethods->xSectorSize(r);
  };
  methods.xDeviceCharacteristics = [](sqlite3_file* f) {
    sqlite3_file* r = Of(f)->real();
    return r->pMethods->xDeviceCharacteristics(r);
  };
  methods.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    sqlite3_file* r = Of(f)->real();
    return r->pMethods->xShmMap(r, region, size, extend, out);
  };
  methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
    sqlite3_file* r = Of(f)->real();
    return r->pMethods->xShmLock(r, offset, n, flags);
  };
  methods.xShmBarrier = [](sqlite3_file* f) {
    sqlite3_file* r = Of(f)->real();
    r->pMethods->xShmBarrier(r);
  };
  methods.xShmUnmap = [](sqlite3_file* f, int del) {
    sqlite3_file* r = Of(f)->real();
    return r->pMethods->xShmUnmap(r, del);
  };
  methods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
    sqlite3_file* r = Of(f)->real();
    return r->pMethods->xFetch(r, o, n, p);
  };
  methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
    sqlite3_file* r = Of(f)->real();
    return r->pMethods->xUnfetch(r, o, p);
  };
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  LayerFile* file = Of(f);
  // Clears only the head. When the open below fails, head.pMethods stays null, which tells SQLite
  // that there is no file to close.
  std::memset(file, 0, sizeof(LayerFile));
  const int rc = base->xOpen(base, name, file->real(), flags, outFlags);
  if (rc != SQLITE_OK || !file->real()->pMethods) return rc;
  PrepareMethods(file->real()->pMethods);
  file->head.pMethods = &methods;
  return SQLITE_OK;
}

}  // namespace

FaultyVfs::FaultyVfs() {
  // Must run before the layer is registered. With a layer already installed this would return the
  // layer itself, and Open would call itself without end.
  base = sqlite3_vfs_find(nullptr);
  layer = *base;
  layer.zName = "wt-faulty";
  // SQLite allocates szOsFile bytes for each file, so the size covers the head and the real object
  // behind it: an 8-byte head and a 120-byte real file need 128.
  layer.szOsFile = static_cast<int>(sizeof(LayerFile)) + base->szOsFile;
  layer.xOpen = Open;
  layer.pNext = nullptr;
  fault = Fault::None;
  failureCount = 0;
  sqlite3_vfs_register(&layer, 1);
}

FaultyVfs::~FaultyVfs() {
  sqlite3_vfs_unregister(&layer);
  sqlite3_vfs_register(base, 1);
  // Files still open through the layer write normally from here on.
  fault = Fault::None;
}

void FaultyVfs::Inject(Fault f) {
  fault = f;
}

int FaultyVfs::failures() const {
  return failureCount;
}

}  // namespace eng::test
