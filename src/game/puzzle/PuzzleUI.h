#pragma once

#include "engine/core/Callback.h"
#include "game/ui/UIPanel.h"

namespace kestrapine {

class Button;
class Image;
class Label;
class PuzzleItem;
class PuzzleItemList;
class PuzzleItemListItem;
class ScreenshotUI;
class SetItemTabButtonList;
class SpecialItemPanel;
class UiGroup;
struct SpecialItemData;

/// The puzzle scene's screen: the top bar, and the tray with its tabs.
class PuzzleUI : public UIPanel {
 public:
  Ref<UiGroup> canvasGroup;
  Ref<Button> backButton;
  Ref<Node> shareButton;
  Ref<Button> hintButton;
  /// Its parent is the badge.
  Ref<Label> hintCountText;
  Ref<Node> progressGroup;
  Ref<Image> progressBar;
  Ref<Label> progressText;
  Ref<Label> countText;
  Ref<Node> itemPanel;
  Ref<PuzzleItemList> itemList;
  Ref<SetItemTabButtonList> setItemTabButtonList;
  /// Stands in the tray of a finished tab, and leads to one that is not.
  Ref<Button> nextTabButton;
  Ref<SpecialItemPanel> specialItemPanel;
  Ref<ScreenshotUI> screenshotUI;
  /// Names the shown tab, in debug builds.
  Ref<Label> modelName;

  /// Readies the screen for a new puzzle.
  void Init();
  void UpdateProgress(int count, int total);
  /// The cell that offers the piece; null when none does.
  PuzzleItemListItem* FindListItem(const PuzzleItem& item) const;

  void ShowProgress(bool visible);
  void ShowHintButton(bool visible);
  void ShowBackButton(bool visible);
  void ShowShareButton(bool visible);
  void ShowSpecialItemPanel(bool visible);
  /// Shows the panel when any of them is still to be earned or can be swapped.
  void ShowSpecialItemList(std::vector<const SpecialItemData*> items);

  /// The screen takes no input until it has faded fully in again.
  void Fade(float endValue, float duration);
  void ReadyScreenshot(Callback<> onUnready);

  /// The back key: out of a set's tab first, and then out of the puzzle.
  void Close() override;

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  void OnBackButtonClick();
};

}  // namespace kestrapine
