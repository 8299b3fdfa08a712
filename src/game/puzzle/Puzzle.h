#pragma once

#include <deque>
#include <list>
#include <map>

#include "game/puzzle/ItemGroupData.h"
#include "game/puzzle/PuzzlePieceData.h"
#include "game/puzzle/SpecialItemData.h"

namespace kestrapine {

/// A model taken apart into tabs, kinds and pieces by the names of its children, and how much of it
/// has been placed. Its pointers are good for as long as both it and the model live.
class Puzzle {
 public:
  /// Takes over a model that is on stage and named by its diorama's id. Unplaced pieces wear
  /// `defaultMaterial`.
  Puzzle(Node& model, std::shared_ptr<Material> defaultMaterial, std::shared_ptr<Material> thumbnailMaterial);
  Puzzle(const Puzzle&) = delete;

  const Ref<Node> currentModel;
  /// The first child that is shown; it stays in view whichever segment is worked on.
  Ref<Node> ground;
  /// In the order that they were made, "All" last.
  std::deque<ItemGroupData> itemGroups;
  std::deque<SpecialItemData> specialItemDataList;

  /// Both count top-level pieces only.
  int TotalCount() const { return topLevelItems.size(); }
  int CompletedCount() const;
  bool IsAllCompleted() const { return CompletedCount() == TotalCount(); }
  /// A percentage, truncated.
  int Progress() const;

  /// One for each piece of each tab, in their order.
  std::vector<bool> PlacedFlags() const;
  /// Pieces beyond the flags stay unplaced.
  void RestoreFlags(const std::vector<bool>& flags);
  void CompleteAll();

  /// The index of the tab in which the sets of that name are assembled; -1 when there is none.
  int FindSetTab(const std::string& setName) const;
  /// Assembling a set once assembles all its copies.
  void CompleteSubsetCloneIf(const ItemGroupData& groupData);
  /// Brings back the pieces of the tabs that were left.
  void ShowAllItems();

  /// Shows the replacement or the base object, hides the other, and returns the one that is shown.
  Node* ShowReplacableItem(const ReplaceItemData& row, bool visible);
  bool IsReplacementShown(const ReplaceItemData& row) const;

 private:
  void MoveMarkedNodesUp();
  void UpdateReplaceItemVisible();
  void OfferIfOptional(Node& child);
  void Sort(Node& child, std::vector<PuzzleItem*>& segment);
  PuzzleItem& InitItem(Node& target);
  void InitSet(PuzzleItem& set);
  PuzzleItem& AddItem(Node& target, PuzzleItem* parentItem);
  void AddGroupPiece(PuzzleItem& item);
  void AddItemGroup(std::string name, std::vector<PuzzleItem*> items);
  std::string GetNextGroupName() const;
  Node* FindItemNode(const std::string& itemKey) const;

  std::shared_ptr<Material> defaultMaterial;
  std::shared_ptr<Material> thumbnailMaterial;
  std::vector<PuzzleItem*> topLevelItems;
  /// The kinds under each name, one for each rotation.
  std::map<std::string, std::list<PuzzlePieceData>> pieceGroupTable;
};

}  // namespace kestrapine
