#pragma once

#include <array>
#include <vector>

#include "bake/dioramas/View.h"
#include "engine/math/Color.h"

namespace kestrapine {
class MeshRenderer;
}

namespace kestrapine::bake {

/// Works out, without drawing, how much of each of several objects a view shows.
class SightMap {
 public:
  struct Sighting {
    int visiblePixels = 0;
    /// The longer side of its rectangle on screen, in pixels.
    float span = 0;
    /// Where faces of different colours lie in one plane, and the last such point in the object's own space.
    int flickeringPixels = 0;
    Vec3 flickeringPoint{0};
  };

  /// One for each object, in a square picture with this many pixels a side.
  static std::vector<Sighting> Look(const std::vector<const Node*>& objects, const View& view, int side);

 private:
  struct Pixel {
    float depth = std::numeric_limits<float>::max();
    int object = -1;
    Vec3 normal{0};
    Color color;
    bool flickers = false;
  };

  SightMap(const View& view, int side, std::size_t objectCount);

  /// See-through surfaces are seen but hide nothing, so they come after the rest.
  void Draw(const MeshRenderer& renderer, int object);
  void Fill(const std::array<Vec3, 3>& corners, Pixel fragment, bool isOpaque);
  void Count(const std::vector<const Node*>& objects);

  int side;
  /// From the world to pixels, on all three axes.
  Mat4 toPicture;
  std::vector<Pixel> pixels;
  std::vector<Sighting> sightings;
};

}  // namespace kestrapine::bake
