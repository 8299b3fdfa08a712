/*
 * Replaces a file in the data folder as a whole. Write fills a draft beside it, syncs the draft
 * and renames it over the old file, so a reader finds the old bytes or the new ones, but no
 * mixture.
 */
#include "platform/backend/PrivateFile.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Files.h"

namespace kestrapine::platform {

PrivateFile::PrivateFile(const std::string& name) : path(Application::Settings().dataFolder / name) {}

std::string PrivateFile::Read() const {
  return std::filesystem::exists(path) ? Files::Read(path) : "";
}

void PrivateFile::Write(std::string_view bytes) const {
  // mkstemp makes the file private from its first moment.
  std::string draft = path.string() + ".XXXXXX";
  // Puts the chosen name into draft, which unlink and rename rely on.
  const int file = mkstemp(draft.data());
  const bool isWritten =
      file >= 0 && write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
  // Saved at once, because close and unlink may change errno.
  const int cause = errno;
  if (file >= 0) close(file);
  if (!isWritten) {
    unlink(draft.c_str());
    throw std::system_error(cause, std::generic_category(), "Cannot write " + path.string());
  }
  std::filesystem::rename(draft, path);
}

void PrivateFile::Remove() const {
  std::filesystem::remove(path);
}

}  // namespace kestrapine::platform
