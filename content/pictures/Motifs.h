#pragma once

#include "content/paint/Lettering.h"
#include "content/paint/Painter.h"
#include "content/paint/PictureSet.h"

/// What the interface's pictures share. Each motif fills a sheet of 100 by 100 units.
namespace kestrapine::content::pictures {

inline constexpr Vec2 Middle{50, 50};

inline constexpr Color White = Color::White();
inline constexpr Color Slate = Color::Hex(0x3B4059);
inline constexpr Color Shade = Slate.WithAlpha(0.2f);
inline constexpr Color Gloss = White.WithAlpha(0.4f);
inline constexpr Ink Coral{0xFF8576, 0xF55F52};
inline constexpr Ink Teal{0x3FCDBE, 0x22AC9E};
inline constexpr Ink Gold{0xFFD45E, 0xFFAE24};
inline constexpr Ink Violet{0xA289F7, 0x7B5BE6};

/// Paints "Image/UI/<path>.png".
void Paint(Outputs& outputs, const std::string& path, IVec2 pixels, const Painter::Drawing& drawing);

void Gem(Painter& painter);
void Pine(Painter& painter);
void Sparkle(Painter& painter, Vec2 center, float radius, Ink ink = Gold);

}  // namespace kestrapine::content::pictures
