/*
 * Turns a model into a puzzle: its children become pieces, the pieces are gathered into tabs, and
 * equal ones are counted as one kind. The constructor does this in a single pass in sibling order,
 * so the order of the nodes decides which tab a piece falls in. A set is a piece of its segment
 * and also has sub pieces, shown in a tab of their own. Progress is held in the isCompleted of the
 * pieces; PlacedFlags and RestoreFlags carry it out and in, tab by tab.
 */
#include "game/puzzle/Puzzle.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/DioramaItemData.h"
#include "game/data/ReplaceItemData.h"
#include "game/models/ModelNameHelper.h"
#include "game/models/ModelTags.h"
#include "game/player/PlayData.h"

namespace kestrapine {
namespace {

constexpr std::string_view SubsetItemPrefix = "sub_";
constexpr std::string_view TabBreak = "-";
constexpr std::string_view WaterBase = "waterbase";

/// Gives a set's root no rotation in the world, without moving its children.
void Straighten(Node& root) {
  // The list is copied, since moving the children changes the root's own. They wait under the
  // root's parent, which must exist, while the root is turned.
  const std::vector<Node*> children = root.Children();
  for (Node* child : children) child->SetParent(*root.Parent());
  root.SetRotation(NoRotation);
  for (Node* child : children) child->SetParent(root);
}

}  // namespace

Puzzle::Puzzle(Node& model, std::shared_ptr<Material> defaultMaterial,
               std::shared_ptr<Material> thumbnailMaterial)
    : currentModel(model),
      defaultMaterial(std::move(defaultMaterial)),
      thumbnailMaterial(std::move(thumbnailMaterial)) {
  // Must come before the pass below, for which the order of siblings decides the segments.
  MoveMarkedNodesUp();
  std::vector<PuzzleItem*> segment;
  for (Node* child : std::vector(model.Children())) {
    // Goes before Sort because it may switch the child off, and Sort passes over inactive nodes.
    OfferIfOptional(*child);
    Sort(*child, segment);
  }
  // Takes the pieces after the last break, which in a model without breaks are all the top-level
  // ones.
  AddItemGroup("All", std::move(segment));

  // Needs the finished list of special items, and finds nodes by the names that OfferIfOptional
  // has given them.
  UpdateReplaceItemVisible();
  Log::Info("InitPuzzle() totalCount: {}", TotalCount());
}

void Puzzle::UpdateReplaceItemVisible() {
  for (const SpecialItemData& special : specialItemDataList) {
    const ReplaceItemData* row = special.replaceItemData;
    // Special items that replace nothing have no row.
    if (row) ShowReplacableItem(*row, PlayData::GetItemCount(row->replaceItem) > 0);
  }
}

void Puzzle::MoveMarkedNodesUp() {
  // Nodes are listed first and moved afterwards, since a move during the walk would change the
  // lists being walked. Inactive children are skipped together with their own children.
  std::vector<Node*> marked;
  const auto listIfMarked = [&marked](Node* node) {
    if (ModelNameHelper::Contains(node->name, ModelTags::REP)) marked.push_back(node);
  };
  for (Node* child : currentModel->Children()) {
    if (!child->IsActive()) continue;
    listIfMarked(child);
    for (Node* grandchild : child->Children()) listIfMarked(grandchild);
  }
  for (Node* node : marked) node->SetSiblingIndex(node->SiblingIndex() - 1);
}

void Puzzle::OfferIfOptional(Node& child) {
  std::string itemName = ModelNameHelper::GetName(child.name);
  if (itemName.starts_with(SubsetItemPrefix)) itemName.erase(0, SubsetItemPrefix.size());
  const std::string key = currentModel->name + "/" + itemName;
  const DioramaItemData* record = DioramaItemData::Find(key);
  // Ordinary items, and nodes without a record, are left untouched for Sort.
  if (!record || !(record->IsSpecialItem() || record->Is(Category::Effect))) return;

  // Neither object of a replaceable pair is ever a piece.
  const bool joinsThePuzzle = PlayData::GetItemCount(key) > 0 && !ReplaceItemData::FindAny(key);
  if (!joinsThePuzzle) specialItemDataList.push_back(SpecialItemData::Create(child, key, *record));
  // An item that does not join is hidden, which also keeps Sort from making a piece of it.
  child.SetActive(joinsThePuzzle);
  child.name = itemName;
}

void Puzzle::Sort(Node& child, std::vector<PuzzleItem*>& segment) {
  if (!child.IsActive()) {
    Log::Warning("{} is not acitve", child.name);
    return;
  }
  if (ModelNameHelper::LowerCased(child.name) == WaterBase) return;
  // The first active child other than the water base, whatever else it is.
  if (!ground) ground = child;

  if (child.name == TabBreak) {
    // The exchange hands over the segment and leaves an empty one for the next tab.
    AddItemGroup(GetNextGroupName(), std::exchange(segment, {}));
  } else if (!child.GetInSubtree<MeshRenderer>()) {
    // A node with nothing to draw cannot be a piece, so it is only tagged.
    child.tag = ModelTags::IncludeObject;
  } else {
    segment.push_back(topLevelItems.emplace_back(&InitItem(child)));
  }
}

PuzzleItem& Puzzle::InitItem(Node& target) {
  PuzzleItem& piece = AddItem(target, nullptr);
  target.name = ModelNameHelper::GetName(target.name);
  const bool isSet = ModelNameHelper::LowerCased(target.name).starts_with(SubsetItemPrefix);
  Log::Info("InitItem: {}, isSubsetItem: {}", target.name, isSet ? "True" : "False");
  // Must come before AddGroupPiece: it takes the prefix off the name and straightens the root, and
  // the grouping compares both name and rotation.
  if (isSet) InitSet(piece);
  AddGroupPiece(piece);
  piece.SetGrayscaleColor();
  return piece;
}

void Puzzle::InitSet(PuzzleItem& set) {
  Node& root = set.GetNode();
  root.name.erase(0, SubsetItemPrefix.size());
  set.groupName = GetNextGroupName();
  for (Node* child : root.Children()) {
    // Water inside a set stays part of the model but is no piece.
    if (!ModelNameHelper::Contains(child->name, ModelTags::WATER)) set.AddSubItem(AddItem(*child, &set));
  }
  // A set that occurs again gets no second tab. Its sub pieces are completed along with those of
  // the first, by CompleteSubsetCloneIf.
  if (FindSetTab(root.name) < 0) {
    for (PuzzleItem* subItem : set.subItems) AddGroupPiece(*subItem);
    Log::Info("### AddGroupData. group: {}, name: {}, items: {}", set.groupName, root.name,
              set.subItems.size());
    itemGroups.push_back({.name = set.groupName, .rootTransform = root, .items = set.subItems, .item = &set});
  }
  // The tab keeps its default rootRotation of NoRotation, which is true of the root only after
  // this.
  Straighten(root);
  set.originalRotation = NoRotation;
}

PuzzleItem& Puzzle::AddItem(Node& target, PuzzleItem* parentItem) {
  PuzzleItem& item = target.Add<PuzzleItem>();
  item.Init(parentItem, defaultMaterial, thumbnailMaterial);
  return item;
}

void Puzzle::AddGroupPiece(PuzzleItem& item) {
  const Node& node = item.GetNode();
  // The set's name is part of the key, so pieces of the same name in different sets are not
  // counted together.
  const std::string key = item.IsSubItem() ? item.parentItem->GetNode().name + "/" + node.name : node.name;
  std::list<PuzzlePieceData>& kinds = pieceGroupTable[key];
  for (PuzzlePieceData& kind : kinds) {
    // Pieces of one name that face different ways are different kinds: of three windows, two alike
    // and one turned, the list gets a kind of two and a kind of one.
    if (!SameRotation(kind.Item().GetNode().Rotation(), node.Rotation())) continue;
    kind.items.push_back(&item);
    return;
  }
  // Only the first piece of a kind is given the data here. The pointer stays good as kinds are
  // added, because a list does not move its elements; a vector would.
  item.pieceData = &kinds.emplace_back(PuzzlePieceData{.name = node.name, .items = {&item}});
}

void Puzzle::AddItemGroup(std::string name, std::vector<PuzzleItem*> items) {
  Log::Info("### AddGroupData. name: {}, items: {}", name, items.size());
  itemGroups.push_back({.name = std::move(name),
                        .rootTransform = currentModel,
                        .rootRotation = currentModel->Rotation(),
                        .items = std::move(items)});
}

std::string Puzzle::GetNextGroupName() const {
  // Counts the tabs made so far, those of sets included: with two in place the next number is 3.
  return ModelNameHelper::Number2SAlphabet(itemGroups.size() + 1, true);
}

int Puzzle::CompletedCount() const {
  return std::count_if(topLevelItems.begin(), topLevelItems.end(),
                       [](const PuzzleItem* item) { return item->isCompleted; });
}

int Puzzle::Progress() const {
  // The fraction is cut off, not rounded: 2 of 3 gives 66. Sub pieces do not count.
  return static_cast<int>(static_cast<float>(CompletedCount()) / static_cast<float>(TotalCount()) * 100);
}

// The flags bear no names, so their meaning rests on the order of tabs and pieces. A change to
// that order would give saved flags to other pieces.
std::vector<bool> Puzzle::PlacedFlags() const {
  std::vector<bool> flags;
  for (const ItemGroupData& group : itemGroups) {
    for (const PuzzleItem* item : group.items) flags.push_back(item->isCompleted);
  }
  return flags;
}

void Puzzle::RestoreFlags(const std::vector<bool>& flags) {
  std::size_t index = 0;
  for (const ItemGroupData& group : itemGroups) {
    for (PuzzleItem* item : group.items) {
      // Must walk in the same order as PlacedFlags. Pieces beyond the end of the flags count as
      // not placed, and surplus flags are ignored.
      item->isCompleted = index < flags.size() && flags[index];
      ++index;
    }
    // Sub pieces of a repeated set are in no tab and so have no flags; they take their state from
    // the set that has the tab.
    if (group.IsCompleted()) CompleteSubsetCloneIf(group);
  }
  if (index > flags.size())
    Log::Warning("The saved progress has {} flags for {} pieces", flags.size(), index);
  // Placed sub pieces show their colours in their own tab only.
  for (PuzzleItem* item : topLevelItems) item->RollbackMaterials();
}

void Puzzle::CompleteAll() {
  // Searches the model and not the tabs, so that hidden pieces and the sub pieces of repeated sets
  // are reached too.
  for (PuzzleItem* item : currentModel->GetAllInSubtree<PuzzleItem>(Node::Search::InactiveToo))
    item->Complete();
}

// Compares names without the prefix, so InitSet must have removed it before asking.
int Puzzle::FindSetTab(const std::string& setName) const {
  const auto tab = std::find_if(itemGroups.begin(), itemGroups.end(), [&setName](const ItemGroupData& group) {
    return group.IsSubGroup() && group.item->GetNode().name == setName;
  });
  return tab == itemGroups.end() ? -1 : tab - itemGroups.begin();
}

void Puzzle::CompleteSubsetCloneIf(const ItemGroupData& groupData) {
  if (!groupData.IsSubGroup()) return;
  for (const PuzzleItem* item : topLevelItems) {
    // The set that owns the tab matches as well, which does no harm, as its sub pieces are already
    // complete.
    if (item->GetNode().name != groupData.item->GetNode().name) continue;
    for (PuzzleItem* subItem : item->subItems) subItem->isCompleted = true;
  }
}

void Puzzle::ShowAllItems() {
  for (const PuzzleItem* item : topLevelItems) item->GetNode().SetActive(true);
}

// Shows one of the pair and hides the other, and returns the one now shown, or null when the model
// lacks it.
Node* Puzzle::ShowReplacableItem(const ReplaceItemData& row, bool visible) {
  Node* base = FindItemNode(row.baseItem);
  Node* replacement = FindItemNode(row.replaceItem);
  if (base) base->SetActive(!visible);
  if (replacement) replacement->SetActive(visible);
  return visible ? replacement : base;
}

bool Puzzle::IsReplacementShown(const ReplaceItemData& row) const {
  const Node* replacement = FindItemNode(row.replaceItem);
  return replacement && replacement->IsActive();
}

Node* Puzzle::FindItemNode(const std::string& itemKey) const {
  return currentModel->Find(DioramaItemData::GetItemName(itemKey));
}

}  // namespace kestrapine
