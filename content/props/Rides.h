#pragma once

#include "content/kit/Diorama.h"
#include "content/props/Palette.h"

// Fairground rides as sets, for visitors 0.9 high.
namespace kestrapine::content {

inline constexpr Paint Scarlet = 0xEE3F4F;
inline constexpr Paint Orchid = 0xA560E0;
inline constexpr Paint BulbLight = Glow(0xFFE9A8);

/// A light of eight triangles, centred on the origin.
Shape Bulb(Paint paint = BulbLight);
/// A striped cone over a scalloped hem with lights; the hem hangs below height 0.
Shape Marquee(float radius, float height, Paint even, Paint odd, int gores);
Shape Pennant(float height, Paint paint);

/// 9.4 high. A set is never turned, so the way it faces is built in.
std::vector<SubPiece> BigWheel(float yaw);
std::vector<SubPiece> Carousel();
std::vector<SubPiece> HelterSkelter();
std::vector<SubPiece> Teacups();

}  // namespace kestrapine::content
