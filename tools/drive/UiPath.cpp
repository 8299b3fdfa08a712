/*
 * Builds a node's path by recursing up to the root and adding one name per level on the way back.
 * Each name is first made unique among the node's siblings.
 */
#include "drive/UiPath.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Scenes.h"

namespace kestrapine::drive {
namespace {

/// Top-level nodes share their names with those that are kept across scenes.
std::vector<Node*> Siblings(const Node& node) {
  // UiPath has ruled out the root, so a parent exists here. A parent with no parent of its own
  // marks a top-level node.
  if (node.Parent()->Parent()) return node.Parent()->Children();
  std::vector<Node*> siblings = Scenes::Root().Children();
  for (Node* kept : Scenes::PersistentRoot().Children()) siblings.push_back(kept);
  return siblings;
}

std::string UniqueName(const Node& node) {
  std::vector<Node*> namesakes = Siblings(node);
  // The node itself stays even when inactive, so that it can be found below. Inactive namesakes
  // take no number: of three cells with the second inactive, the last is "cell#2".
  std::erase_if(namesakes, [&](const Node* each) {
    return each != &node && (!each->IsActive() || each->name != node.name);
  });
  if (namesakes.size() < 2) return node.name;
  return fmt::format("{}#{}", node.name,
                     std::find(namesakes.begin(), namesakes.end(), &node) - namesakes.begin() + 1);
}

}  // namespace

std::string UiPath(const Node& node) {
  if (!node.Parent()) return "";
  const std::string above = UiPath(*node.Parent());
  return above.empty() ? UniqueName(node) : above + "/" + UniqueName(node);
}

}  // namespace kestrapine::drive
