/*
 * Checks a node and then its parents up to the root, stopping at the first enabled group that
 * forbids interaction; disabled groups are passed over.
 */
#include "engine/ui/UiGroup.h"

#include "engine/core/Node.h"

namespace kestrapine {

UiGroup& UiGroup::Of(Node& node) {
  UiGroup* group = node.Get<UiGroup>();
  return group ? *group : node.Add<UiGroup>();
}

bool UiGroup::AllowsInteraction(const Node& node) {
  const UiGroup* group = node.Get<UiGroup>();
  if (group && group->IsEnabled() && !group->interactable) return false;
  return !node.Parent() || AllowsInteraction(*node.Parent());
}

}  // namespace kestrapine
