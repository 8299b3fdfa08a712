/*
 * Gives the props a common set of named paints, used directly in builders and as default
 * arguments, so a changed value recolours whatever uses that name.
 */
#pragma once

#include "content/kit/Paint.h"

// The colours that props share. A diorama names its own beside them.
namespace kestrapine::content {

inline constexpr Paint Ink = 0x33384F;
inline constexpr Paint Iron = 0x4C566E;
inline constexpr Paint Steel = 0xB4BFCE;
inline constexpr Paint White = 0xFBF8F1;
inline constexpr Paint Cream = 0xF8EBCF;
inline constexpr Paint Coral = 0xF2654F;
inline constexpr Paint Pink = 0xF9A3B4;
inline constexpr Paint Gold = 0xFFC23E;
inline constexpr Paint Teal = 0x35B5AB;
inline constexpr Paint Blue = 0x4C8FD9;
inline constexpr Paint Navy = 0x34507F;
inline constexpr Paint Leaf = 0x6DB851;
inline constexpr Paint DarkLeaf = 0x35855A;
inline constexpr Paint PaleWood = 0xE6BC83;
inline constexpr Paint Wood = 0xC08750;
inline constexpr Paint DarkWood = 0x7A5037;
inline constexpr Paint Clay = 0xD57A52;
inline constexpr Paint Stone = 0xA0A5B3;
// Made with `Glow`, unlike the plain colours above; `Glow` has to stay usable in constant
// expressions for this to compile.
inline constexpr Paint LampLight = Glow(0xFFD98A);

}  // namespace kestrapine::content
