#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace kestrapine {

/// The light that comes from all round. Matt surfaces show no detail of it, so a face is one colour.
struct CubeMap {
  static constexpr std::array Extensions{".png"};

  /// Towards +x, -x, +y, -y, +z and -z.
  std::array<Color, 6> faces;

  static CubeMap Between(Color sky, Color horizon, Color ground) {
    return {{horizon, horizon, sky, ground, horizon, horizon}};
  }
  static std::shared_ptr<CubeMap> Decode(const std::string& bytes, const std::string& path);

  bool operator==(const CubeMap&) const = default;
};

}  // namespace kestrapine
