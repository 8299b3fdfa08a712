#pragma once

#include "engine/core/Layers.h"
#include "engine/render/CubeMap.h"
#include "engine/render/Listed.h"

namespace kestrapine {

/// The defaults are a fair day: warm sun and cool shade.
struct Sunlight {
  Color color = Color::Hex(0xFFECCC);
  float intensity = 0.75f;
  /// How much of the sun a shadow takes away. At 0 no shadow map is drawn.
  float shadowStrength = 1;
  CubeMap ambient = CubeMap::Between(Color::Hex(0xAEB4C8), Color::Hex(0xAEACBC), Color::Hex(0x948A88));

  bool operator==(const Sunlight&) const = default;
};

/// Parallel light along its node's forward axis. A view has one sun: the newest whose mask has the layer
/// of a lit mesh in it. A view with none has only the default ambient light.
class Sun final : public Listed<Sun>, public Sunlight {
 public:
  LayerMask cullingMask = Layers::All;
};

}  // namespace kestrapine
