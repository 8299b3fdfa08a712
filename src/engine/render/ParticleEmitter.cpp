/*
 * Works out an emitter's living particles from the clock and a seed, keeping no particle between
 * calls. RecentBirths lists numbers and ages, ParticleAt rolls a particle's traits from a Scatter
 * made of seed and number, and Animate applies the look of its shape. The same number brings the
 * same rolls on the next call, which is what lets a particle move smoothly. OnEnabled sets the
 * start time and a new seed, so each play differs.
 */
#include "engine/render/ParticleEmitter.h"

#include <climits>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Scatter.h"

namespace kestrapine {
namespace {

constexpr float Gravity = 9.81f;
constexpr float FullTurn = glm::two_pi<float>();
/// An endless stream keeps the screen drawing for good, so it moves in steps.
constexpr double EndlessStepsPerSecond = 30;
// Well within the whole numbers that a double holds exactly, and within the range of int64.
constexpr double HighestNumber = 1e15;

struct Birth {
  /// Tells the particle from all others of its emitter.
  std::int64_t number;
  // Negative for a burst that is still waiting out its delay; ParticleAt drops those.
  double age;
};

bool IsEndless(const ParticleSettings& settings) {
  return settings.rate > 0 && settings.duration <= 0;
}

double Stepped(double seconds) {
  return std::floor(seconds * EndlessStepsPerSecond) / EndlessStepsPerSecond;
}

/// Of the particles that may be alive that long after the first was due.
std::vector<Birth> RecentBirths(const ParticleSettings& settings, double elapsed) {
  constexpr int Most = ParticleEmitter::MaxParticles;
  std::vector<Birth> births;
  if (elapsed < settings.lifetime) {
    // Burst numbers count down from INT_MAX, far from the stream's, which count up from 0.
    for (int i = 0; i < std::min(settings.burst, Most); ++i) births.push_back({INT_MAX - i, elapsed});
  }
  if (settings.rate <= 0) return births;

  const auto numberAt = [&](double seconds) {
    // Before a finite stream starts, the lower bound makes the number floor(-0.5) = -1, so nothing
    // is born; the upper bound ends births at `duration`. An endless stream goes unclamped and
    // uses numbers below 0, which is how it is in full flow from the first frame.
    if (!IsEndless(settings)) seconds = std::clamp<double>(seconds, -0.5 / settings.rate, settings.duration);
    return static_cast<std::int64_t>(
        std::clamp(std::floor(seconds * settings.rate), -HighestNumber, HighestNumber));
  };
  const std::int64_t newest = numberAt(elapsed);
  // An endless stream with rate 10 and lifetime 2, after 5 seconds, has newest 50 and lastDead 30:
  // numbers 31 to 50, aged 1.9 down to 0. Past MaxParticles the oldest are left out.
  const std::int64_t lastDead = std::max(numberAt(elapsed - settings.lifetime), newest - Most);
  for (std::int64_t number = lastDead + 1; number <= newest; ++number) {
    births.push_back({number, elapsed - number / double{settings.rate}});
  }
  return births;
}

Vec3 Travel(const ParticleSettings& settings, Vec3 velocity, float age) {
  const Vec3 pull = -AxisUp * settings.gravity * Gravity;
  // Both formulas give the position at any age directly, without steps. The one below divides by
  // drag, so almost none is treated as none.
  if (settings.drag < 0.01f) return velocity * age + pull * age * age / 2.0f;
  // The speed at which drag balances the pull: gravity 1 and drag 2 give 4.9 units a second.
  const Vec3 finalVelocity = pull / settings.drag;
  return finalVelocity * age +
         (velocity - finalVelocity) * (1 - std::exp(-settings.drag * age)) / settings.drag;
}

/// `life` runs from 0 to 1; `phase` is an angle that runs at the particle's own pace.
void Animate(Particle& particle, float life, float phase) {
  // Rises over the first 6% of life, stays at 1 and falls over the last 30%.
  const float presence = glm::smoothstep(0.0f, 0.06f, life) * (1 - glm::smoothstep(0.7f, 1.0f, life));
  switch (particle.shape) {
    case ParticleShape::Disc:
      particle.size *= presence;
      break;
    case ParticleShape::Puff:
      particle.color.a *= glm::smoothstep(0.0f, 0.12f, life) * (1 - life * life);
      break;
    case ParticleShape::Sparkle:
      particle.size *= presence * (0.8f + 0.2f * std::sin(phase * 3));
      break;
    case ParticleShape::Glow:
      particle.color.a *= presence * (0.75f + 0.25f * std::sin(phase));
      break;
    case ParticleShape::Confetti:
    case ParticleShape::Petal: {
      const float facing = std::abs(std::cos(phase));
      particle.size *= presence * Vec2(1, Lerp(0.15f, 1.0f, facing));
      // WithAlpha puts the opacity back, so tumbling darkens the colour alone.
      particle.color = (particle.color * Lerp(0.8f, 1.0f, facing)).WithAlpha(particle.color.a);
      break;
    }
  }
}

/// Nothing before its birth and after its death.
std::optional<Particle> ParticleAt(const ParticleSettings& settings, Scatter scatter, float age) {
  // Rolls come in sequence, so adding or moving one changes the traits rolled after it. Lives last
  // 70 to 100% of `lifetime`, never longer, which RecentBirths counts on.
  const float life = age / (settings.lifetime * scatter.Between(0.7f, 1));
  // Put this way round, the test also turns away NaN, as from a lifetime and age of 0.
  if (!(life >= 0 && life < 1)) return std::nullopt;

  const Vec3 birthplace = settings.area * scatter.InUnitCube();
  const float pace = scatter.Between(0.8f, 1.2f);
  const float push = settings.spread * scatter.Between(0.4f, 1);
  const Vec3 velocity = settings.velocity * pace + scatter.Direction() * push;
  const float phase = scatter.Between(0, FullTurn) + age * pace * 4;
  // The wander grows over the first second, so particles start out at their birthplace.
  const Vec3 wander = Vec3(std::sin(phase / 2), 0, std::cos(phase / 3)) * settings.sway * std::min(age, 1.0f);
  const float tilt = settings.shape == ParticleShape::Sparkle ? 0 : scatter.Between(0, 360);

  Particle particle{
      .offset = birthplace + Travel(settings, velocity, age) + wander,
      .size = Vec2(settings.size * scatter.Between(0.65f, 1.2f) * Lerp(1.0f, settings.growth, life)),
      .degrees = tilt + settings.spin * scatter.Between(-1, 1) * age,
      .color = settings.colors[static_cast<std::size_t>(scatter.Next() * settings.colors.size())],
      .shape = settings.shape};
  Animate(particle, life, phase);
  return particle;
}

}  // namespace

std::vector<Particle> ParticleEmitter::Particles() const {
  // ParticleAt picks a colour by index and needs at least one.
  if (colors.empty()) return {};
  const double now = IsEndless(*this) ? Stepped(Time::Now()) : Time::Now();
  const Vec3 scales = inheritsScale ? GetNode().Scale() : GetNode().LocalScale();
  // Makes one factor of three scales: (2, 2, 2) gives 2, and (1, 1, 2) about 1.41.
  const float scale = glm::length(scales) / glm::length(Vec3(1));

  std::vector<Particle> particles;
  for (const Birth& birth : RecentBirths(*this, now - startTime - delay)) {
    // The seed fills the upper 32 bits, which sets apart equal numbers from different plays.
    const Scatter scatter((std::uint64_t{seed} << 32) + birth.number);
    if (auto particle = ParticleAt(*this, scatter, static_cast<float>(birth.age))) {
      particle->offset *= scale;
      particle->size *= scale;
      particles.push_back(*particle);
    }
  }
  return particles;
}

void ParticleEmitter::OnEnabled() {
  static std::uint32_t plays = 0;
  // Without this call the emitter would be missing from Enabled().
  Listed::OnEnabled();
  startTime = Time::Now();
  seed = ++plays;
}

}  // namespace kestrapine
