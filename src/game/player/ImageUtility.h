#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kestrapine {

class Texture;

/// The slot thumbnails and contest pictures in the data folder. Writing throws when it fails.
struct ImageUtility {
  static constexpr const char* IMAGE_DIRECTORY = "images";

  /// Always inside the images folder. A plain name such as "contest/en/1/0.png" keeps its subfolders; in any
  /// other, which may come from another player, whatever could lead elsewhere is escaped.
  static std::filesystem::path GetPath(std::string_view imageName);

  /// The image name of the thumbnail of one of the player's dioramas.
  static std::string SlotThumbnailName(int slotIndex) {
    return "mydiorama" + std::to_string(slotIndex) + ".png";
  }
  static void SaveImage(std::string_view bytes, const std::filesystem::path& path);
  static void SaveThumbnail(std::string_view bytes, std::string_view imageName);
  static std::optional<std::string> LoadImage(const std::filesystem::path& path);
  /// By image names. Gives the bytes, or nothing when there is no such image.
  static std::optional<std::string> CopyImage(std::string_view from, std::string_view to);
  /// At the picture's own size; null when it is missing or damaged.
  static std::shared_ptr<Texture> LoadTexture2D(std::string_view name);
  static void Remove(const std::filesystem::path& path);
  /// Those of every slot, which belong to the save that is being replaced.
  static void RemoveSlotThumbnails();
};

}  // namespace kestrapine
