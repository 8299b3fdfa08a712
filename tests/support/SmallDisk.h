#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/mount.h>
#include <sys/statvfs.h>

#include "tests/support/TempFolder.h"

namespace kestrapine {

/// A file system of its own, in memory, that a test can fill. Mounting it takes the right to mount.
class SmallDisk {
 public:
  explicit SmallDisk(std::uintmax_t kilobytes) {
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    if (mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, options.c_str()) == 0) {
      isMounted = true;
    } else {
      problem = std::strerror(errno);
    }
  }
  SmallDisk(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (isMounted) umount2(folder.Path().c_str(), MNT_DETACH);
  }

  /// Empty when it is mounted.
  const std::string& Problem() const { return problem; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return folder / name; }

  /// Leaves about that much room, give or take a page.
  void Fill(std::uintmax_t bytesLeft) {
    const std::uintmax_t room = Room();
    if (room > bytesLeft)
      std::ofstream(folder / "filler", std::ios::binary) << std::string(room - bytesLeft, '\0');
  }

  void Empty() { std::filesystem::remove(folder / "filler"); }

  std::uintmax_t Room() const {
    struct statvfs status {};
    statvfs(folder.Path().c_str(), &status);
    return static_cast<std::uintmax_t>(status.f_bavail) * status.f_frsize;
  }

 private:
  TempFolder folder;
  bool isMounted = false;
  std::string problem;
};

}  // namespace kestrapine
