#pragma once

namespace kestrapine {

/// While it exists, an SQLite database opened in the meantime reads as before, but each write to it
/// fails with the extended result code `code`, and the system's error of that failure reads `systemError`:
/// a disk that is full or that fails, without one. Once it is gone, the same connection writes again.
class FailingDisk {
 public:
  FailingDisk(int code, int systemError);
  FailingDisk(const FailingDisk&) = delete;
  ~FailingDisk();
};

}  // namespace kestrapine
