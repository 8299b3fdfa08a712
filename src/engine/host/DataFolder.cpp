/*
 * Claims the data folder with an exclusive lock on a file inside it, and only then opens the
 * stored settings, so a second game is turned away before it touches them.
 */
#include "engine/host/DataFolder.h"

#include <cerrno>
#include <system_error>

#include <fmt/core.h>
#include <sys/file.h>

#include "engine/device/Prefs.h"

namespace kestrapine {
namespace {

std::FILE* OpenLockFile(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) {
    // "e" keeps a browser that the game starts from inheriting the lock.
    if (std::FILE* file = std::fopen((folder / "lock").c_str(), "we")) return file;
    // `fopen` leaves its reason in `errno`, which is taken before another call can replace it.
    error.assign(errno, std::generic_category());
  }
  throw std::system_error(error, fmt::format("The data folder {} cannot be written", folder.string()));
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& folder) : lock(OpenLockFile(folder), std::fclose) {
  if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(
        fmt::format("Another game is already running on the data folder {}", folder.string()));
  }
  Prefs::Open(folder / "prefs.sqlite");
}

// The body runs before the members are destroyed, so the settings are closed while the lock is
// still held.
DataFolder::~DataFolder() {
  Prefs::Close();
}

}  // namespace kestrapine
