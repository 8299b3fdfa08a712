#pragma once

#include <csignal>

#include <sys/resource.h>

namespace kestrapine {

/// While it exists, a process can write nothing to any file.
class FullDisk {
 public:
  /// For this process, or for one that it started after `FailWrites`.
  explicit FullDisk(pid_t process = 0) : process(process) {
    FailWrites();
    prlimit(process, RLIMIT_FSIZE, nullptr, &before);
    const rlimit nothing{0, before.rlim_max};
    prlimit(process, RLIMIT_FSIZE, &nothing, nullptr);
  }
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() { prlimit(process, RLIMIT_FSIZE, &before, nullptr); }

  /// Without this, a write that finds no room kills its process.
  static void FailWrites() { std::signal(SIGXFSZ, SIG_IGN); }

 private:
  pid_t process;
  rlimit before{};
};

}  // namespace kestrapine
