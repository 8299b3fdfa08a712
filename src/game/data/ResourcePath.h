/*
 * Joins folder prefixes and names into resource paths. The icon paths all go through GetIconPath,
 * which keeps their common root in one place; nothing here tests whether a resource exists.
 */
#pragma once

#include <string>

namespace kestrapine {

struct ResourcePath {
  static std::string GetIconPath(const std::string& iconName) { return "Image/UI/Icon/" + iconName; }
  static std::string GetDioramaIconPath(const std::string& iconName) {
    return GetIconPath("Diorama/" + iconName);
  }
  static std::string GetShopIconPath(const std::string& iconName) { return GetIconPath("Shop/" + iconName); }
  // Diorama and icon are joined by a dot, not a slash: "park" and "tree" give
  // "Image/UI/Icon/Thumb/park.tree", whose NameOf is "park.tree".
  static std::string GetThumbnailPath(const std::string& dioramaID, const std::string& iconName) {
    return GetIconPath("Thumb/" + dioramaID + "." + iconName);
  }
  static std::string GetEffectIconPath(const std::string& dioramaID, const std::string& iconName) {
    return GetIconPath("effectIcon/" + dioramaID + "." + iconName);
  }
  static std::string GetDioramaObjectPath(const std::string& dioramaID, const std::string& objectName) {
    return "Prefabs/" + dioramaID + "/" + objectName;
  }

  /// The last step of a path, which is the resource's name.
  static std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }
};

}  // namespace kestrapine
