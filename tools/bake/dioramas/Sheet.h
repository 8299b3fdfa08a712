#pragma once

#include <string>
#include <vector>

#include "engine/render/Picture.h"

namespace kestrapine::bake {

/// Pictures in which modellers judge their work. They show optional items too, and need no baked folder.
struct Sheet {
  /// Pixels along each side of one view.
  int side = 900;
  /// Shows this item by itself, in place of the whole diorama.
  std::string item;
  /// Shows the second of each replaceable pair, and the replacement backdrop.
  bool showsReplacements = false;

  /// A diorama that is played in the side view is shown that way too.
  Picture FourSides(const std::string& id) const;
  /// Every diorama of the catalogue from its first side.
  Picture Contact() const;

  /// The diorama's pieces and triangles, and whatever faults the baker finds in it.
  static std::string Report(const std::string& id);
};

}  // namespace kestrapine::bake
