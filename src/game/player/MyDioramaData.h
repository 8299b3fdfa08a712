#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Math.h"

namespace kestrapine {

/// One item placed in a player's diorama.
struct MyDioramaItemData {
  /// The Euler angles under which an item stands upright.
  static constexpr Vec3 DefaultRotation{-90, 0, 0};

  std::string key;
  Vec3 position{0};
  Quat rotation = FromEuler(DefaultRotation);
  Vec3 scale{1};

  void Load(const nlohmann::ordered_json& data);
};

/// One of the player's own dioramas, or another player's contest entry.
struct MyDioramaData {
  /// The slot's number.
  int index = 0;
  std::optional<std::string> title;
  std::vector<MyDioramaItemData> items;
  /// A diorama's id; empty for the default light.
  std::string light;
  /// An item's name; nothing or empty for the default backdrop.
  std::optional<std::string> background;
  /// 0 while no view has been saved.
  double cameraSize = 0;
  Vec3 cameraPosition{0};
  Quat cameraRotation = NoRotation;

  /// The title, or the word for having none.
  std::string Title() const;

  /// Adds what a new slot starts with, and grants the default light to a player who has none.
  void InitDefaultItems();
  /// Whether it holds just the items of a new slot, wherever they stand.
  bool IsDefault() const;
  int GetItemCount(const std::string& key) const;

  /// The layout as a contest entry stores it; it has neither index nor title.
  nlohmann::ordered_json ToDictionary() const;
  /// Fills a fresh record from a layout of any shape: what is absent, or of the wrong kind, reads as
  /// empty or 0. Numbers come out finite, but keys and rotations are not checked.
  void Load(const nlohmann::ordered_json& data);
};

}  // namespace kestrapine
