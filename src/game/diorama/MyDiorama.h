#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/MyDioramaData.h"

namespace kestrapine {

class MyDioramaItem;
struct DioramaItemData;

/// Builds a layout in the main scene: its light, its backdrop, its items and its view.
class MyDiorama : public Component {
 public:
  /// In the order of their creation.
  std::vector<Ref<MyDioramaItem>> items;

  /// On a new node at the scene's root.
  static MyDiorama& Create();
  /// Gives the main camera the layout's saved view, if it has a usable one.
  static void ShowSavedView(const MyDioramaData& myDioramaData);

  /// Replaces whatever it showed. The layout may be another player's, and hold anything.
  void Load(const MyDioramaData& myDioramaData);
  /// The items as they stand now, followed by the entries that `Load` could not build.
  std::vector<MyDioramaItemData> ToRecords() const;

  /// Null when the item has no template.
  MyDioramaItem* CreateMyDioramaItem(const DioramaItemData& data);
  /// The object vanishes at once.
  void RemoveMyDioramaItem(MyDioramaItem& item);

  /// Widens the zoom range to suit a plate.
  void SetCamZoomMinMax(const MyDioramaItem& item);
  void UpdateItemsIBLCubemap();

 private:
  bool Build(const MyDioramaItemData& entry);

  std::vector<MyDioramaItemData> unbuiltEntries;
};

}  // namespace kestrapine
