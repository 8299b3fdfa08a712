#pragma once

#include <vector>

#include "engine/core/Result.h"
#include "game/data/SpriteAsset.h"
#include "game/notices/GiftBoxListItem.h"
#include "game/ui/Popup.h"

namespace kestrapine {

/// Lists the gifts that wait for the player. A tap receives one.
class GiftBoxPopup : public Popup {
 public:
  /// The popup's template.
  static void Build(Node& node);
  /// The picture of its notice for an empty box.
  static std::vector<SpriteAsset> Pictures();

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  void ShowGifts(const std::vector<GiftBoxData>& gifts);
  void OnFetchFailed(const Failure& failure);
  void OnClickItem(GiftBoxListItem& item);

  Ref<GiftBoxList> list;
  Ref<Node> noListLabel;
  Ref<Node> loadingSpinner;
};

}  // namespace kestrapine
