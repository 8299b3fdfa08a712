#pragma once

#include "content/kit/Solids.h"
#include "content/props/Palette.h"

namespace kestrapine::content {

inline constexpr Paint Crust = 0xD98A36;
inline constexpr Paint Sponge = 0xF8D48A;
inline constexpr Paint Chocolate = 0x6B3D2A;
inline constexpr Paint Strawberry = 0xE23B4E;

/// Lies along x, 0.6 long.
Shape Loaf(Paint crust = Crust);
/// Stands on end, 1 high.
Shape Baguette();
Shape Croissant();
Shape Doughnut(Paint icing);
Shape Cupcake(Paint icing);
/// Iced, with a ring of berries. It is 0.7 of its radius high without them.
Shape Cake(float radius, Paint body, Paint icing, Paint berries = Strawberry);
/// Upright, 1 wide and centred on the origin.
Shape Pretzel();

}  // namespace kestrapine::content
