/*
 * Reads a model's direct children into a list of objects, each with its item name, tab and role.
 * The constructor puts the children in order, skips what is inactive or water base, counts tab
 * breaks and asks the diorama about each item. Objects keep pointers to the model's nodes, so the
 * model must outlive the survey and its copies.
 */
#include "bake/dioramas/Survey.h"

#include <set>

#include "engine/render/MeshRenderer.h"
#include "game/models/ModelNameHelper.h"
#include "game/models/ModelTags.h"

namespace kestrapine::bake {
namespace {

// An active node tagged REP moves up one place, so a, REP1, REP2 becomes REP1, REP2, a: the node
// in front slips behind the whole run, which keeps its own order.
std::vector<const Node*> InPuzzleOrder(const Node& model) {
  std::vector<const Node*> children(model.Children().begin(), model.Children().end());
  for (std::size_t index = 1; index < children.size(); ++index) {
    const bool movesUp =
        children[index]->IsActive() && ModelNameHelper::Contains(children[index]->name, ModelTags::REP);
    if (movesUp) std::swap(children[index], children[index - 1]);
  }
  return children;
}

}  // namespace

Survey::Survey(const Node& model, const content::Diorama& diorama) : model(model) {
  int tab = 0;
  for (const Node* child : InPuzzleOrder(model)) {
    // This test comes before the tab break's, so an inactive break starts no new tab.
    if (!child->IsActive() || ModelNameHelper::LowerCased(child->name) == "waterbase") continue;
    if (child->name == TabBreak) {
      ++tab;
      continue;
    }
    Object object{.node = child, .itemName = ModelNameHelper::GetName(child->name), .tab = tab};
    object.isSet = ModelNameHelper::LowerCased(object.itemName).starts_with(SetPrefix);
    if (object.isSet) object.itemName.erase(0, std::string_view(SetPrefix).size());
    const content::Item* item = diorama.Find(object.itemName);
    // An item that the diorama doesn't list counts as a piece.
    object.isPiece = !item || !item->IsOptional();
    object.isReplacement = item && !item->replaces.empty();
    // A piece without a mesh is dropped, but an optional item without one is kept, as an effect
    // may have none.
    const bool isScenery = object.isPiece && !child->GetInSubtree<MeshRenderer>();
    if (!isScenery) objects.push_back(std::move(object));
  }
}

std::vector<const Node*> Survey::Object::SubPieces() const {
  std::vector<const Node*> subPieces;
  if (!isSet) return subPieces;
  for (const Node* child : node->Children()) {
    if (!ModelNameHelper::Contains(child->name, ModelTags::WATER)) subPieces.push_back(child);
  }
  return subPieces;
}

std::vector<Survey::Object> Survey::Items() const {
  std::set<std::string> seen;
  std::vector<Object> items;
  for (const Object& object : objects) {
    // The insertion fails for a name already seen, so later objects of the same item are passed
    // over.
    if (seen.insert(object.itemName).second) items.push_back(object);
  }
  return items;
}

}  // namespace kestrapine::bake
