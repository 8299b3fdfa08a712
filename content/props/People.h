#pragma once

#include "content/kit/Solids.h"
#include "content/props/Palette.h"

namespace kestrapine::content {

/// How far a sitting person's seat is above their feet.
inline constexpr float SeatHeight = 0.34f;

enum class Hair { Short, Long, Bun, Pigtails };
enum class Hat { None, Cap, Straw, Beanie, Chef };

/// Where hands go, for a person who faces +z. Mirror x for the other side.
inline constexpr Vec3 HandDown{0.31f, 0.46f, 0.03f};
inline constexpr Vec3 HandForward{0.19f, 0.64f, 0.34f};
inline constexpr Vec3 HandWaving{0.46f, 1.1f, 0.08f};

struct Figure {
  Paint top = Coral;
  Paint bottom = Navy;
  Paint skin = 0xF7C9A3;
  Paint hair = 0x5A3B2B;
  Hair hairStyle = Hair::Short;
  Hat hat = Hat::None;
  Paint hatPaint = Gold;
  bool wearsSkirt = false;
  bool hasBeard = false;
  /// The origin stays at the level of the feet, below the hips.
  bool sits = false;
  /// Each is given as if it were on the +x side.
  Vec3 rightHand = HandDown;
  Vec3 leftHand = HandDown;
};

/// 1.4 high, facing +z. Scale by 0.75 for a child.
Shape Person(const Figure& figure);

}  // namespace kestrapine::content
