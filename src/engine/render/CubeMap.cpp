/*
 * Reads a picture strip of six square faces and reduces each face to its average colour, made
 * opaque.
 */
#include "engine/render/CubeMap.h"

#include <stdexcept>

#include "engine/render/Picture.h"

namespace kestrapine {

std::shared_ptr<CubeMap> CubeMap::Decode(const std::string& bytes, const std::string& /*path*/) {
  const Picture strip = Picture::FromFileBytes(bytes);
  const int side = strip.Height();
  if (strip.Width() != 6 * side) throw std::runtime_error("a cube map is six square faces side by side");

  auto cubeMap = std::make_shared<CubeMap>();
  for (int face = 0; face < 6; ++face) {
    Color sum = Color::Clear();
    for (int y = 0; y < side; ++y) {
      // With a side of 16, face 2 takes columns 32 to 47.
      for (int x = 0; x < side; ++x) sum = sum + strip.At(face * side + x, y);
    }
    cubeMap->faces[face] = (sum * (1.0f / (side * side))).WithAlpha(1);
  }
  return cubeMap;
}

}  // namespace kestrapine
