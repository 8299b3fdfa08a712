#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace kestrapine {

/// The defaults change nothing.
struct PostProcessSettings {
  static constexpr std::array Extensions{".json"};

  /// Factors.
  float exposure = 1;
  float contrast = 1;
  float saturation = 1;
  Color tint;
  /// How much darker the corners are, 0 to 1.
  float vignette = 0;
  /// The strength of the halo round whatever is brighter than the threshold. The one costly setting.
  float bloom = 0;
  float bloomThreshold = 0.92f;

  static std::shared_ptr<PostProcessSettings> Decode(const std::string& bytes, const std::string& path);

  bool operator==(const PostProcessSettings&) const = default;
};

/// While it is enabled and has settings, they apply to what the camera on its node draws and, on the
/// screen, to a backdrop drawn before it. The interface is never touched.
class PostProcess final : public Component {
 public:
  std::shared_ptr<PostProcessSettings> settings;
};

}  // namespace kestrapine
