#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Node.h"

namespace kestrapine::bake {

/// The pose and size of an orthographic camera.
struct View {
  static constexpr Vec3 Quarter{30, 225, 0};
  static constexpr Vec3 Side{0, 270, 0};
  /// The yaws at which a player sees a model.
  static constexpr std::array<float, 4> Turns{0, 90, 180, 270};

  Vec3 euler = Quarter;
  Vec3 position{0};
  /// Half the height.
  float size = 1;

  /// Keeps the model whole and between the top bar and the tray at every turn, on a screen of 9:16 or wider.
  /// The puzzle itself zooms out on a narrower one.
  static View ForPuzzle(const Node& model, Vec3 euler);
  /// Fills a square with the model, at each of the turns about its origin.
  static View ForPicture(const Node& model, std::span<const float> turns, Vec3 euler = Quarter);

  /// What shows as this does once the model is turned about a point.
  View Orbited(float turn, Vec3 pivot) const;
};

/// The vertices of every active mesh, in the world.
std::vector<Vec3> PointsOf(const Node& node);

}  // namespace kestrapine::bake
