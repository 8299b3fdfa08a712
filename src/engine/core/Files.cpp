/*
 * Reads a file into a string of its measured size, and writes by filling a draft beside the target
 * and renaming it into place.
 */
#include "engine/core/Files.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace kestrapine {

std::string Files::Read(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw std::system_error(error, "Cannot read " + path.string());
  std::string bytes(size, '\0');
  // A file that has shrunk since it was measured fails here too.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), bytes.size())) {
    throw std::system_error(errno, std::generic_category(), "Cannot read " + path.string());
  }
  return bytes;
}

void Files::Write(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  const std::filesystem::path draft = path.string() + ".draft";
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), bytes.size());
  file.close();
  // Checked after closing, so that a failed open, write or last flush all end here.
  if (!file) {
    // Saved first, because removing the draft may change `errno`.
    const int cause = errno;
    std::error_code ignored;
    std::filesystem::remove(draft, ignored);
    throw std::system_error(cause, std::generic_category(), "Cannot write " + path.string());
  }
  std::filesystem::rename(draft, path);
}

}  // namespace kestrapine
