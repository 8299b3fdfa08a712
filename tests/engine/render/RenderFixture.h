/*
 * Gives render tests a screen of 160 by 160 pixels, a camera above the origin and helpers to place
 * boxes and a sun. A test adds its nodes under the scene root and reads colours back by world
 * position, at 16 pixels to a unit.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sun.h"
#include "tests/support/EngineFixture.h"

namespace kestrapine {

inline void PrintTo(Color color, std::ostream* out) {
  *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

// The largest difference in a channel decides, alpha included; 0.025 is about 6 steps of 255.
MATCHER_P(LooksLike, expected, "") {
  const Color off = arg - expected;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.025f;
}

/// A small square screen with a camera that looks down on the origin, 10 units across, against blue.
class RenderFixture : public EngineFixture {
 protected:
  static constexpr Color Red = Color::Hex(0xFF0000);
  static constexpr Color Green = Color::Hex(0x00FF00);
  static constexpr Color Blue = Color::Hex(0x0000FF);

  RenderFixture() : EngineFixture({.size = {160, 160}}) {
    camera.backgroundColor = Blue;
    camera.GetNode().SetPosition({0, 20, 0});
    camera.GetNode().SetEulerAngles({90, 0, 0});
  }

  static MeshRenderer& AddBox(Vec3 center, Vec3 size, Material material = {}) {
    Node& node = Scenes::Root().AddChild("Box");
    node.SetLocalPosition(center);
    node.SetLocalScale(size);
    // Each box gets a material of its own, so a test can change one without touching another.
    return node.Add<MeshRenderer>(Mesh::Cube(), std::make_shared<Material>(std::move(material)));
  }

  /// Shines down at 45 degrees, towards +x.
  static Sun& AddSun() {
    Node& node = Scenes::Root().AddChild("Sun");
    node.SetEulerAngles({45, 90, 0});
    return node.Add<Sun>();
  }

  // Viewport y runs up and picture rows run down, hence 1 - y. The point (-3, 0, 0) is at 0.2 of
  // the width, column 32. The point has to be in view, and the camera as it was when the picture
  // was taken.
  Color SeenAt(const Picture& picture, Vec3 worldPoint) const {
    const Vec3 point = camera.WorldToViewport(worldPoint);
    return picture.At(point.x * picture.Width(), (1 - point.y) * picture.Height());
  }
  Color SeenAt(Vec3 worldPoint) const { return SeenAt(Renderer::ReadScreen(), worldPoint); }

  static int CountPixels(const Picture& picture, auto predicate) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) count += predicate(picture.At(x, y));
    }
    return count;
  }

  // Initialised after the engine in the base class and before the constructor's body, which uses
  // it.
  Camera& camera = Scenes::Root().AddChild("Camera").Add<Camera>();
};

}  // namespace kestrapine
