#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Listed.h"

namespace kestrapine {

enum class ParticleShape {
  /// A crisp dot: snow, spray, bubbles.
  Disc,
  /// A soft cloud: smoke, steam, mist.
  Puff,
  /// A twinkling four-pointed star.
  Sparkle,
  /// A bright core with a halo that adds light: fireflies, embers.
  Glow,
  /// These two tumble as they fall.
  Confetti,
  Petal,
};

/// Lengths are in the units of the emitter's node, times in seconds. Directions are the world's, however
/// the node is turned, so that smoke rises and snow falls.
struct ParticleSettings {
  ParticleShape shape = ParticleShape::Disc;
  /// Each particle takes one of them.
  std::vector<Color> colors{Color::White()};
  /// Particles born at once, `delay` after the emitter is enabled.
  int burst = 0;
  float delay = 0;
  /// Particles born each second, for `duration` from the same moment. With a duration of 0 the stream has
  /// no end and no beginning: it is in full flow when it is first seen.
  float rate = 0;
  float duration = 0;
  float lifetime = 2;
  /// The size of the box about the node in which they are born.
  Vec3 area{0};
  Vec3 velocity{0};
  /// Speed added in a random direction.
  float spread = 0;
  /// Downward acceleration, as a share of 9.81.
  float gravity = 0;
  /// The rate at which the air takes speed away.
  float drag = 0;
  /// How far they wander from side to side.
  float sway = 0;
  /// The width at birth, and the factor it has grown by at death.
  float size = 0.3f;
  float growth = 1;
  /// Degrees a second, either way.
  float spin = 0;
  /// Whether the scales of the node's ancestors count, or only its own.
  bool inheritsScale = true;
};

/// One particle at one moment.
struct Particle {
  /// From the emitter's node, in world units.
  Vec3 offset{0};
  Vec2 size{0};
  float degrees = 0;
  Color color;
  ParticleShape shape = ParticleShape::Disc;

  bool operator==(const Particle&) const = default;
};

/// Plays from the start whenever it is enabled. Particles follow the node and are worked out from the
/// time alone, so an emitter that nobody sees costs nothing. A node may have several.
class ParticleEmitter final : public Listed<ParticleEmitter>, public ParticleSettings {
 public:
  static constexpr int MaxParticles = 2000;

  explicit ParticleEmitter(ParticleSettings settings = {}) : ParticleSettings(std::move(settings)) {}

  /// Those alive now.
  std::vector<Particle> Particles() const;

 private:
  void OnEnabled() override;

  double startTime = 0;
  std::uint32_t seed = 0;
};

}  // namespace kestrapine
