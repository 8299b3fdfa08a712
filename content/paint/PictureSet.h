#pragma once

#include <map>
#include <string>

#include "content/kit/Outputs.h"

namespace kestrapine::content {

/// Enters a set of the interface's pictures in the game. content/pictures defines one at namespace scope
/// for each of its files; the baker paints each set in a step of its own.
class PictureSet {
 public:
  using Paint = void (*)(Outputs& outputs);

  PictureSet(const char* name, Paint paint);

  /// By name. Two sets of one name are both listed, for the baker to refuse.
  static const std::multimap<std::string, Paint>& All();
};

}  // namespace kestrapine::content
