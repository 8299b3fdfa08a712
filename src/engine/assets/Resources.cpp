/*
 * Turns an asset's type and path into a shared, decoded object. Fetch first looks for a copy still
 * in use, then tries the extensions in order and decodes the first file it finds. Faults pass
 * through Report, which logs them and keeps the latest for LastFault.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace kestrapine {
namespace {

namespace fs = std::filesystem;

// Weak references let a resource die with its last holder. The type is part of the key because the
// stored void pointer is cast back to it.
std::map<std::pair<std::type_index, std::string>, std::weak_ptr<void>> shared;
std::string lastFault;

void Report(std::string fault) {
  // Logging comes first, as the next line moves the text away.
  Log::Error("{}", fault);
  lastFault = std::move(fault);
}

/// Some paths are built from names in other players' layouts.
bool StaysInsideAssets(const fs::path& path) {
  // Joining an absolute path would replace the assets folder altogether. Whole components are
  // compared, so "a..b" passes but "a/../b" does not.
  return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

std::shared_ptr<void> Resources::Fetch(std::type_index type, const std::string& path, Extensions extensions,
                                       const Decoder& decode, bool isRequired) {
  if (const auto known = shared.find({type, path}); known != shared.end()) {
    if (auto resource = known->second.lock()) return resource;
  }
  const fs::path stem = Application::Settings().assetsFolder / path;
  for (const char* extension : extensions) {
    const std::string file = stem.string() + extension;
    std::error_code ignored;
    // A refused path is treated like an absent file, and so is reported only when the resource is
    // required.
    if (!StaysInsideAssets(path) || !fs::is_regular_file(file, ignored)) continue;
    try {
      std::shared_ptr<void> resource = decode(Files::Read(file), path);
      // Stored only after decoding succeeds, so a damaged file is read and reported again at the
      // next request.
      shared[{type, path}] = resource;
      return resource;
    } catch (const std::exception& error) {
      Report(fmt::format("The asset {} is damaged: {}", file, error.what()));
      return nullptr;
    }
  }
  if (isRequired) Report(fmt::format("The asset {}{} is missing", stem.string(), extensions.front()));
  return nullptr;
}

const std::string& Resources::LastFault() {
  return lastFault;
}

// The extension is appended, not substituted, so a dot within the name survives.
fs::path Resources::File(const std::string& path, const char* extension) {
  return Application::Settings().assetsFolder / (path + extension);
}

std::vector<std::string> Resources::List(const std::string& folder, Extensions extensions) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const fs::path& file :
       fs::directory_iterator(Application::Settings().assetsFolder / folder, ignored)) {
    if (std::find(extensions.begin(), extensions.end(), file.extension()) != extensions.end()) {
      names.push_back(file.stem());
    }
  }
  // Directory iteration has no set order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace kestrapine
