/*
 * Searches the subtree on every call; the `SetOn(false)` it makes does not call back into the
 * group, so there is no recursion.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/Node.h"
#include "engine/ui/Toggle.h"

namespace kestrapine {

void ToggleGroup::TurnOffAllBut(const Toggle& kept) {
  for (Toggle* toggle : GetNode().GetAllInSubtree<Toggle>(Node::Search::InactiveToo)) {
    if (toggle != &kept && toggle->group == this) toggle->SetOn(false);
  }
}

}  // namespace kestrapine
