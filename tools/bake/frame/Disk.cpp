/*
 * Reads and writes whole files for the bake, with failures raised as exceptions.
 */
#include "bake/frame/Disk.h"

#include <algorithm>
#include <fstream>

#include "content/kit/ContentError.h"

namespace kestrapine::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  content::Require(fs::is_regular_file(path), "{} is not a file", path.string());
  std::string bytes(fs::file_size(path), '\0');
  std::ifstream file(path, std::ios::binary);
  file.read(bytes.data(), std::ssize(bytes));
  content::Require(file.good(), "{} cannot be read", path.string());
  return bytes;
}

bool WriteIfChanged(const fs::path& path, std::string_view bytes) {
  // Comparing sizes first spares reading a file that must differ.
  if (fs::is_regular_file(path) && fs::file_size(path) == bytes.size() && ReadFile(path) == bytes)
    return false;
  // A bare file name has an empty parent path; making it absolute gives a real folder to create.
  fs::create_directories(fs::absolute(path).parent_path());
  // The draft lies beside its target, so the rename stays within one file system and readers never
  // meet a half-written file.
  const fs::path draft = path.string() + ".draft";
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the last bytes, so the check must come afterwards to notice a full disk.
  file.close();
  content::Require(file.good(), "{} cannot be written", path.string());
  fs::rename(draft, path);
  return true;
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order, and Fingerprint depends on the order of files.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace kestrapine::bake
