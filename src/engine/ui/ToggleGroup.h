#pragma once

#include "engine/core/Component.h"

namespace kestrapine {

class Toggle;

/// Of the toggles below its node that name it as their group, at most one is on. Code may turn that one
/// off too; a click cannot.
class ToggleGroup : public Component {
 public:
  void TurnOffAllBut(const Toggle& kept);
};

}  // namespace kestrapine
