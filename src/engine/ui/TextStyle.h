#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Place.h"

namespace kestrapine {

/// How a label sets its text: `Theme::Body.Aligned(Align::Left).Colored(Theme::Coral)`.
struct TextStyle {
  /// The em, in canvas units.
  float size = 40;
  /// What a new label's colour starts as.
  Color color = Color::Black();
  Align align = Align::Center;
  bool wraps = true;
  /// Text that does not fit shrinks, down to this share of `size`.
  float minScale = 0.6f;
  /// Text that still does not fit ends in "…" instead of overflowing. For what players wrote.
  bool ellipsis = false;
  /// In ems.
  float lineHeight = 1.3f;

  constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
  constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
  constexpr TextStyle Aligned(Align value) const { return With(&TextStyle::align, value); }
  constexpr TextStyle OneLine() const { return With(&TextStyle::wraps, false); }
  constexpr TextStyle ShrinkingTo(float share) const { return With(&TextStyle::minScale, share); }
  constexpr TextStyle WithEllipsis() const { return With(&TextStyle::ellipsis, true); }

  bool operator==(const TextStyle&) const = default;

 private:
  template <class T>
  constexpr TextStyle With(T TextStyle::*field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
};

}  // namespace kestrapine
