#pragma once

#include <array>
#include <string>

#include "engine/math/Math.h"
#include "game/diorama/MyDioramaLinks.h"
#include "game/ui/UIPanel.h"

namespace kestrapine {

class Button;
class EditPanel;
class InventoryShopUI;
class Label;
class MyDioramaBoundary;
class MyDioramaItem;
class PopupOpener;
class TabButton;
class TextInput;
class ThumbnailCamera;
class UiGroup;
class UiRect;
class WorkbenchItemList;
struct DioramaItemData;

/// The diorama editor. It saves the slot, and its thumbnail, after every change.
class MyDioramaUI : public UIPanel {
 public:
  /// The slot that it opens when it is next shown.
  int currentMyDioramaIndex = 0;
  Ref<Button> backButton;
  /// Makes the slot the main one. It stands in the view, where a message could hide it.
  Ref<Button> setMainButton;
  Ref<InventoryShopUI> inventoryShop;

  /// Adds the hidden panel to a safe area that is still off stage. It has a top bar of its own.
  static MyDioramaUI& Build(Node& parent, MyDioramaLinks links);

  /// Places one of the player's items and selects it, or applies a light or a backdrop.
  void PlaceItem(const std::string& key);
  void Save();
  /// Saves an edit that is still open, and a title that is still being typed.
  void SavePendingChanges();

  /// Turns off whatever would lead away from the tutorial.
  void SetTutorialMode(bool isOn);
  void WaitForTutorialItemSelect(const std::string& itemKey, Callback<> onSelect);
  void WaitForTutorialItemMoveY(Callback<> onAction);
  /// The ring of buttons around the selected object, and so the object too.
  Node& EditRing() const;

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;

 private:
  enum Tab { StoreTab, PlacedTab };

  void BuildTopBar(Node& parent);
  void BuildSheet(Node& parent);

  MyDioramaData& Record() const;
  void Load(int slotIndex);
  void RemoveBoundary();
  void CenterViewAboveSheet();
  void SaveWithThumbnail();
  void ChangeTitle(const std::string& newTitle);
  void SettleTitle();
  void SetMainDiorama(bool saveNow);
  void UpdateMainIcon();
  void UpdateItemCount();

  void PickItem();
  void ShowEditPanel(MyDioramaItem& item);
  void OnEditEnd(bool changed);
  void OnEditorItemRemove(MyDioramaItem& item);

  MyDioramaItem* FindPlate() const;
  void ApplySurroundings(const DioramaItemData& data);
  void PlaceObject(const DioramaItemData& data, MyDioramaItem* replaced);
  Vec3 GetSpawnPosition(const DioramaItemData& data) const;
  void RemoveDioramaItem(MyDioramaItem& item);

  void ToggleTab(Tab tab);
  void ShowShopItemList();
  void ShowMyDioramaItemList();
  void UpdateMyDioramaItemList();
  void SelectNextItem(const std::string& key);

  void OpenSlotPopup();
  void OpenThumbnailPopup();
  void SaveView();
  void ShowControls(bool visible);

  MyDioramaLinks links;
  Ref<UiGroup> canvasGroup;
  Ref<TextInput> titleInput;
  Ref<Label> itemCountText;
  Ref<Node> mainIcon;
  Ref<Button> slotButton;
  Ref<Button> thumbnailButton;
  /// What the top bar and the sheet leave of the screen.
  Ref<UiRect> viewArea;
  std::array<Ref<TabButton>, 2> tabButtons;
  std::array<Ref<Node>, 2> tabContents;
  Ref<WorkbenchItemList> placedItemList;
  Ref<EditPanel> editor;
  Ref<ThumbnailCamera> thumbnailCamera;
  Ref<PopupOpener> slotPopupOpener;
  Ref<PopupOpener> thumbnailPopupOpener;

  Ref<MyDiorama> myDiorama;
  /// The slot that is built; `currentMyDioramaIndex` may already name the next.
  int loadedSlot = 0;
  /// There only while the editor is shown.
  Ref<MyDioramaBoundary> myDioramaBoundary;
  std::string lastSelectedItemKey;
  std::size_t lastSelectedItemIndex = 0;
};

}  // namespace kestrapine
