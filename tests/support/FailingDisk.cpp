/*
 * Puts a layer between SQLite and the system's file access that can refuse writes. Constructing a
 * FailingDisk sets the shared `fault` and registers the layer as the default VFS, so databases
 * opened from then on get files whose calls pass through `methods`. Those forward to the system's
 * file, except that writing calls return the fault's code while one is set. The layer's state is
 * static because connections go on using it after the FailingDisk is gone.
 */
#include "tests/support/FailingDisk.h"

#include <optional>

#include <sqlite3.h>

namespace kestrapine {
namespace {

struct Fault {
  int code;
  int systemError;
};

// Looked up anew at each call, so setting or clearing it changes the behaviour of files that are
// already open.
std::optional<Fault> fault;

/// The system's own file follows ours, a bare header, in the same block.
sqlite3_file* Real(sqlite3_file* file) {
  // Steps over one sqlite3_file, which is why `szOsFile` must count both parts.
  return file + 1;
}

const sqlite3_io_methods& RealMethods(sqlite3_file* file) {
  return *Real(file)->pMethods;
}

/// Version 2 has the shared memory that the log needs. Below version 3, SQLite maps no file into memory
/// and reads through xRead.
const sqlite3_io_methods methods = {
    .iVersion = 2,
    .xClose = [](sqlite3_file* file) { return RealMethods(file).xClose(Real(file)); },
    .xRead = [](sqlite3_file* file, void* data, int size,
                sqlite3_int64 offset) { return RealMethods(file).xRead(Real(file), data, size, offset); },
    .xWrite =
        [](sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
          // Returns before the system's file is touched, so its old bytes stay readable.
          return fault ? fault->code : RealMethods(file).xWrite(Real(file), data, size, offset);
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
          return fault ? fault->code : RealMethods(file).xTruncate(Real(file), size);
        },
    .xSync = [](sqlite3_file* file, int flags) { return RealMethods(file).xSync(Real(file), flags); },
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return RealMethods(file).xFileSize(Real(file), size); },
    .xLock = [](sqlite3_file* file, int level) { return RealMethods(file).xLock(Real(file), level); },
    .xUnlock = [](sqlite3_file* file, int level) { return RealMethods(file).xUnlock(Real(file), level); },
    .xCheckReservedLock =
        [](sqlite3_file* file, int* isReserved) {
          return RealMethods(file).xCheckReservedLock(Real(file), isReserved);
        },
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
          return RealMethods(file).xFileControl(Real(file), operation, argument);
        },
    .xSectorSize = [](sqlite3_file* file) { return RealMethods(file).xSectorSize(Real(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return RealMethods(file).xDeviceCharacteristics(Real(file)); },
    // Growing the shared index of a write-ahead log writes to its file.
    .xShmMap =
        [](sqlite3_file* file, int page, int size, int grow, void volatile** memory) {
          // Without `grow` the call only maps what is already there, so readers get through even
          // during a fault.
          return fault && grow ? fault->code
                               : RealMethods(file).xShmMap(Real(file), page, size, grow, memory);
        },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return RealMethods(file).xShmLock(Real(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { RealMethods(file).xShmBarrier(Real(file)); },
    .xShmUnmap = [](sqlite3_file* file,
                    int remove) { return RealMethods(file).xShmUnmap(Real(file), remove); },
};

sqlite3_vfs* systemVfs = nullptr;
sqlite3_vfs failingVfs;

// Fills the layer in once. The system's VFS must be looked up before ours is registered as the
// default, or the layer would find itself and forward to itself.
sqlite3_vfs& Failing() {
  if (systemVfs) return failingVfs;
  systemVfs = sqlite3_vfs_find(nullptr);
  failingVfs = *systemVfs;
  failingVfs.zName = "failing-disk";
  // SQLite allocates this many bytes for each file: our header first, then whatever the system's
  // VFS asks for.
  failingVfs.szOsFile = static_cast<int>(sizeof(sqlite3_file)) + systemVfs->szOsFile;
  failingVfs.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* flagsOut) {
    // The system's VFS gets its own pointer and its own part of the block, as if it had been
    // called directly.
    const int opened = systemVfs->xOpen(systemVfs, name, Real(file), flags, flagsOut);
    // SQLite calls xClose whenever `pMethods` is set, even after a failed open. Ours is therefore
    // set only if the system's file has something to close.
    file->pMethods = Real(file)->pMethods ? &methods : nullptr;
    return opened;
  };
  failingVfs.xDelete = [](sqlite3_vfs*, const char* name, int sync) {
    return systemVfs->xDelete(systemVfs, name, sync);
  };
  failingVfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* result) {
    return systemVfs->xAccess(systemVfs, name, flags, result);
  };
  failingVfs.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* path) {
    return systemVfs->xFullPathname(systemVfs, name, size, path);
  };
  failingVfs.xGetLastError = [](sqlite3_vfs*, int size, char* text) {
    // SQLite asks here for the system error behind a failure. No real call failed, so the number
    // comes from the fault.
    return fault ? fault->systemError : systemVfs->xGetLastError(systemVfs, size, text);
  };
  return failingVfs;
}

}  // namespace

FailingDisk::FailingDisk(int code, int systemError) {
  fault = Fault{code, systemError};
  sqlite3_vfs_register(&Failing(), 1);
}

FailingDisk::~FailingDisk() {
  // Connections opened through the layer keep it, and with the fault cleared their writes reach
  // the system's file again.
  fault.reset();
  sqlite3_vfs_unregister(&Failing());
}

}  // namespace kestrapine
