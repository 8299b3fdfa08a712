/*
 * Reads, writes, copies and removes image files, mostly under the images folder. Callers give
 * either an image name, which GetPath turns into a file path, or a ready path, which is used as it
 * is. Reading reports trouble as an empty result and a log line, while writing lets the exception
 * through.
 */
#include "game/player/ImageUtility.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "platform/backend/FileStore.h"

namespace kestrapine {

namespace {

/// Different names stay different, so no picture can take another's place.
std::string FileNameOf(std::string_view imageName) {
  if (platform::FileStore::IsPlainLocation(imageName)) return std::string(imageName);
  // An empty name would make GetPath return the folder itself. A lone "%" cannot clash with an
  // escaped name, where two hex digits follow each "%".
  if (imageName.empty()) return "%";
  std::string name;
  // The letter must be unsigned, since std::isalnum is undefined for negative values, which bytes
  // above 127 could give.
  for (const unsigned char letter : imageName) {
    // A dot is kept only after the first character, and "%" is itself escaped so that results stay
    // distinct. If "../a" is not plain, it becomes "%2E.%2Fa", a single file name.
    const bool isPlain =
        std::isalnum(letter) || letter == '_' || letter == '-' || (letter == '.' && !name.empty());
    name += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
  }
  return name;
}

bool IsSlotThumbnailName(std::string_view name) {
  constexpr std::string_view Stem = "mydiorama";
  constexpr std::string_view Extension = ".png";
  if (!name.starts_with(Stem) || !name.ends_with(Extension)) return false;
  // The stem and the extension cannot overlap, so the length never goes below zero.
  // "mydiorama12.png" has 15 characters, and 15 - 9 - 4 leaves the two of "12".
  const std::string_view index = name.substr(Stem.size(), name.size() - Stem.size() - Extension.size());
  // "mydiorama.png" has no index and is not a slot's thumbnail.
  return !index.empty() &&
         std::ranges::all_of(index, [](unsigned char digit) { return std::isdigit(digit); });
}

}  // namespace

std::filesystem::path ImageUtility::GetPath(std::string_view imageName) {
  return Application::Settings().dataFolder / IMAGE_DIRECTORY / FileNameOf(imageName);
}

void ImageUtility::SaveImage(std::string_view bytes, const std::filesystem::path& path) {
  Log::Info("SaveImage: {}", path.string());
  Files::Write(path, bytes);
}

void ImageUtility::SaveThumbnail(std::string_view bytes, std::string_view imageName) {
  SaveImage(bytes, GetPath(imageName));
}

std::optional<std::string> ImageUtility::LoadImage(const std::filesystem::path& path) {
  // The file can vanish or be unreadable even after exists() has said yes, so errors in reading
  // end as nullopt too.
  try {
    if (std::filesystem::exists(path)) return Files::Read(path);
    Log::Info("File does not exist: {}", path.string());
  } catch (const std::system_error& error) {
    Log::Warning("Failed To Load Data from: {}", path.string());
    Log::Warning("Error: {}", error.what());
  }
  return std::nullopt;
}

std::optional<std::string> ImageUtility::CopyImage(std::string_view from, std::string_view to) {
  std::optional<std::string> bytes = LoadImage(GetPath(from));
  // When the source is missing, an existing target stays untouched.
  if (bytes) SaveImage(*bytes, GetPath(to));
  return bytes;
}

std::shared_ptr<Texture> ImageUtility::LoadTexture2D(std::string_view name) {
  const std::filesystem::path path = GetPath(name);
  const std::optional<std::string> bytes = LoadImage(path);
  if (!bytes) return nullptr;
  try {
    // Decoding throws on bad data; the caller gets null, the same as for a missing file.
    return Texture::Decode(*bytes, path);
  } catch (const std::exception& error) {
    Log::Warning("The image {} is damaged: {}", path.string(), error.what());
    return nullptr;
  }
}

void ImageUtility::Remove(const std::filesystem::path& path) {
  std::error_code error;
  // With an error code instead of an exception, a file that is already gone counts as success and
  // logs nothing.
  std::filesystem::remove(path, error);
  if (error) Log::Warning("Cannot remove {}: {}", path.string(), error.message());
}

void ImageUtility::RemoveSlotThumbnails() {
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(Application::Settings().dataFolder / IMAGE_DIRECTORY, error)) {
    // The loop does not enter subfolders, and the name check spares other pictures that lie beside
    // the thumbnails.
    if (IsSlotThumbnailName(entry.path().filename().string())) Remove(entry.path());
  }
}

}  // namespace kestrapine
