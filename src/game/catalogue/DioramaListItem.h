#pragma once

#include "engine/core/Tween.h"
#include "game/data/DioramaListItemData.h"
#include "game/ui/ListUI.h"

namespace kestrapine {

class DioramaListUIPanel;
class HighlightImage;
class Image;
class Label;

/// One diorama of the catalogue. A tap opens it, offers it for its price, or says what must come first.
class DioramaListItem : public ListItemRenderer<DioramaListItemData> {
 public:
  Ref<Image> iconBackground;
  Ref<Image> icon;
  Ref<Label> nameText;
  Ref<Label> progressText;
  Ref<HighlightImage> highlighter;
  Ref<Node> lockIcon;
  /// Stands in for the lock where a tap is all it takes.
  Ref<Node> readyIcon;
  Ref<Node> completeIcon;
  Ref<Node> eventIcon;
  Ref<Node> sideViewIcon;
  Ref<Image> difficulty;
  /// These two are shown and hidden together with their parents.
  Ref<Label> extraText;
  Ref<Label> unlockPriceText;

  void UpdateUI() override;
  void OnClickButton() override;
  /// The blinking goes on whenever the cell is shown, until it is stopped.
  void Highlight(bool selected);

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnInit() override;

 private:
  void UpdateName();
  void UpdateRotate();
  void ShowDifficulty(const DioramaInfo& info);
  bool IsForSale() const;
  bool OpensAtATap() const;

  DioramaListUIPanel& Panel() const;
  void LoadDiorama();
  void UnlockAndLoadDiorama();
  void OfferPreview();

  bool isHighlighted = false;
  /// In degrees.
  float tilt = 0;
  Tween wobble;
};

class DioramaListUI : public ListUI<DioramaListItem, DioramaListItemData> {};

}  // namespace kestrapine
