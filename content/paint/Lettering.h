#pragma once

#include <string>

#include "content/paint/Figure.h"
#include "content/paint/Raster.h"

/// Shapes taken from the installed fonts. A missing font or glyph is a ContentError.
namespace kestrapine::content::lettering {

inline constexpr const char* Rounded = "Comfortaa:bold";
inline constexpr const char* Korean = "Noto Sans CJK KR:bold";

/// One line, one unit to the em, its baseline starting at the origin. `font` is a fontconfig pattern.
Figure Text(const std::string& text, const char* font = Rounded);
/// A Material icon by its name, such as "park".
Figure Icon(const std::string& name);
Raster Emoji(const std::string& emoji);

}  // namespace kestrapine::content::lettering
