/*
 * Makes a uniquely named folder on construction and deletes its whole tree on destruction, so what
 * is put in it lasts only as long as the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace kestrapine {

/// An empty folder that is removed with all that it holds.
class TempFolder {
 public:
  TempFolder() : TempFolder(std::filesystem::temp_directory_path()) {}
  explicit TempFolder(const std::filesystem::path& parent) {
    std::string pattern = parent / "kestrapine-XXXXXX";
    // mkdtemp writes the unique name over the X characters in place, so pattern holds the real
    // path only after the call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make the folder " + pattern);
    path = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    // With an error code, remove_all reports a failed removal here instead of throwing out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

 private:
  std::filesystem::path path;
};

}  // namespace kestrapine
