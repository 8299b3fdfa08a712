#pragma once

#include <array>

#include "engine/ui/Shape.h"
#include "engine/ui/TextStyle.h"

/// The look of every screen. Lengths are canvas units.
namespace kestrapine::Theme {

/// Pages, sheets and dialogs.
inline constexpr Color Cream = Color::Hex(0xFFF8EC);
/// Cards, pills and round buttons.
inline constexpr Color White = Color::White();
/// Section headers.
inline constexpr Color Biscuit = Color::Hex(0xF7EBD8);
/// Secondary buttons, unselected tabs, tracks and dividers.
inline constexpr Color Sand = Color::Hex(0xEFE7D8);
inline constexpr Color Ink = Color::Hex(0x3B4059);
inline constexpr Color Muted = Color::Hex(0x7A7F99);
/// The main action, and what calls for attention.
inline constexpr Color Coral = Color::Hex(0xFF6F61);
/// Progress and selection.
inline constexpr Color Teal = Color::Hex(0x2FBFB0);
inline constexpr Color Gold = Color::Hex(0xFFB833);
inline constexpr Color Violet = Color::Hex(0x8A6CF0);
/// Over what lies behind a dialog.
inline constexpr Color Dim = Color::Hex(0x2B2E40, 0.45f);

/// Behind pictures.
inline constexpr Color Sky = Color::Hex(0xBFE3F5);
inline constexpr Color Peach = Color::Hex(0xFFDFC2);
inline constexpr Color Mint = Color::Hex(0xD7EFCF);
inline constexpr Color Lilac = Color::Hex(0xE3DCF7);
inline constexpr std::array Pastels{Sky, Peach, Mint, Lilac};

/// From the screen's edge, and between neighbours.
inline constexpr float Margin = 36;
inline constexpr float Gap = 24;
/// The least that a finger must be able to hit.
inline constexpr float TouchTarget = 96;
inline constexpr float ButtonHeight = 128;
inline constexpr float PillHeight = 88;
inline constexpr Vec2 RoundButton{120, 120};
inline constexpr float DialogWidth = 880;
inline constexpr float DialogPadding = 56;

inline constexpr float PictureRadius = 24;
inline constexpr float CardRadius = 36;
inline constexpr float SheetRadius = 56;

inline constexpr Shadow CardShadow{Ink.WithAlpha(0.12f), {0, -4}, 12};
/// For what floats over a page or a scene.
inline constexpr Shadow FloatShadow{Ink.WithAlpha(0.2f), {0, -6}, 18};
inline constexpr Shadow SheetShadow{Ink.WithAlpha(0.18f), {0, 4}, 28};

inline constexpr TextStyle Display{.size = 76, .color = Ink};
inline constexpr TextStyle Title{.size = 52, .color = Ink};
inline constexpr TextStyle Heading{.size = 44, .color = Ink};
inline constexpr TextStyle Body{.size = 38, .color = Ink, .lineHeight = 1.4f};
inline constexpr TextStyle Small{.size = 32, .color = Ink};
inline constexpr TextStyle Caption{.size = 28, .color = Muted, .minScale = 0.75f};

inline constexpr const char* GemGlyph = "diamond";

/// Chooses the fonts, and keeps them in step with the language. Every themed canvas calls it.
void InstallFonts();

}  // namespace kestrapine::Theme
