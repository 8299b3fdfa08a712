/*
 * Runs the diorama editor: it loads a slot into the scene, places, picks and removes items, and
 * writes the result back to the player's record. Shop taps enter through PlaceItem, taps in the
 * scene through PickItem and rows of placed items through SelectNextItem; the objects among them
 * end in ShowEditPanel. Save copies the scene into the record of loadedSlot, stores it and takes a
 * new thumbnail. The editor's IsDirty flag marks changes not yet saved, so code that saves by
 * another route clears it. The boundary exists while a slot is loaded, and OnHide uses it to tell.
 */
#include "game/diorama/MyDioramaUI.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/base/TransformHelper.h"
#include "game/data/DioramaItemData.h"
#include "game/data/GameData.h"
#include "game/diorama/CameraController.h"
#include "game/diorama/EditPanel.h"
#include "game/diorama/InventoryShopUI.h"
#include "game/diorama/LightEnvManager.h"
#include "game/diorama/MyDiorama.h"
#include "game/diorama/MyDioramaBoundary.h"
#include "game/diorama/MyDioramaItem.h"
#include "game/diorama/MyDioramaSlotPopup.h"
#include "game/diorama/ThumbnailCamera.h"
#include "game/diorama/ThumbnailPopup.h"
#include "game/diorama/TouchCameraHandler.h"
#include "game/diorama/WorkbenchItemList.h"
#include "game/player/ImageUtility.h"
#include "game/player/PlayData.h"
#include "game/text/Locale.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupOpener.h"
#include "game/ui/TabButton.h"

namespace kestrapine {
namespace {

// Spawn rays start here and go straight down, so new objects land on the vertical line through the
// origin.
constexpr Vec3 RayOrigin{0, 30, 0};
constexpr Vec3 SpawnOverNothing{0, 1, 0};
/// The top of the basic plates. A puzzle's ground has its origin on its surface, and a deep one hangs below
/// this level: standing on its tip, it would rise out of the view and bury all that was placed.
constexpr float PlateLevel = 0.9f;
constexpr float StepThroughSurface = 0.01f;
constexpr float InitCameraTweenDuration = 1;
constexpr float FocusItemDuration = 0.2f;
constexpr int ThumbnailWidth = 256;
/// How far up the free area the plate lies, which leaves room for what stands on it.
constexpr float PlateHeightInView = 0.44f;

// Looks up through the parents, since the node that was hit may lie below the item's own. A hit
// that belongs to no item is not an effect, and so can carry things.
bool IsEffect(const Node& node) {
  const auto* item = node.GetInParents<MyDioramaItem>();
  return item && item->Data->Is(Category::Effect);
}

}  // namespace

void MyDioramaUI::PlaceItem(const std::string& key) {
  const DioramaItemData* data = DioramaItemData::Get(key);
  if (!data) return;
  MyDioramaItem* oldPlate = data->Is(Category::Plate) ? FindPlate() : nullptr;
  // Choosing the plate that is already there would only swap it for itself.
  if (oldPlate && oldPlate->Data->GetKey() == key) return;
  // Swapping a plate leaves the count as it was, so it is allowed in a full diorama: with a limit
  // of 50 and 50 items placed, a new plate still goes in but another box does not.
  if (!oldPlate && std::ssize(myDiorama->items) >= GameData::Instance().maxMyDioramaItems) {
    PopupManager::Instance()->Alert(Locale::Get("ui.popup.too_many_objects.title"),
                                    Locale::Get("ui.popup.too_many_objects.msg"));
    return;
  }
  data->IsPlacableItem() ? PlaceObject(*data, oldPlate) : ApplySurroundings(*data);
  Save();
  UpdateItemCount();
}

// Leaves IsDirty alone; callers that hold pending changes clear it themselves.
void MyDioramaUI::Save() {
  Log::Info("<color=yellow>MyDiorama.Save() items: {}</color>", myDiorama->items.size());
  Record().items = myDiorama->ToRecords();
  SaveWithThumbnail();
}

// The placed tab's button doubles as the tutorial flag, which the store tab's handler checks.
// Switching the mode off also replaces the awaited item and its callback with empty ones, so a
// tutorial step must set its wait after this call.
void MyDioramaUI::SetTutorialMode(bool isOn) {
  tabButtons[PlacedTab]->SetInteractable(!isOn);
  inventoryShop->SetCategoryViewInteractable(!isOn);
  slotButton->GetNode().SetActive(!isOn);
  thumbnailButton->SetInteractable(!isOn);
  if (!isOn) WaitForTutorialItemSelect("", {});
}

void MyDioramaUI::WaitForTutorialItemSelect(const std::string& itemKey, Callback<> onSelect) {
  inventoryShop->WaitForSelectItem(itemKey, std::move(onSelect));
}

void MyDioramaUI::WaitForTutorialItemMoveY(Callback<> onAction) {
  editor->WaitForTutorialAction(std::move(onAction));
}

Node& MyDioramaUI::EditRing() const {
  return editor->GetNode();
}

void MyDioramaUI::OnCreated() {
  backButton->onClick.Connect(this, &MyDioramaUI::Close);
  titleInput->onEndEdit.Connect(this, &MyDioramaUI::ChangeTitle);
  setMainButton->onClick.Connect(this, [this] { SetMainDiorama(true); });
  slotButton->onClick.Connect(this, &MyDioramaUI::OpenSlotPopup);
  thumbnailButton->onClick.Connect(this, &MyDioramaUI::OpenThumbnailPopup);
  // During the tutorial the store tab would close the very panel that the player is asked to use.
  tabButtons[StoreTab]->onClick = {this, [this] {
                                     if (tabButtons[PlacedTab]->button->IsInteractable()) ShowShopItemList();
                                   }};
  tabButtons[PlacedTab]->onClick = {this, &MyDioramaUI::ShowMyDioramaItemList};

  inventoryShop->onSelectItem = {this, [this](const DioramaItemData& item) { PlaceItem(item.GetKey()); }};
  placedItemList->onClickItem.Connect(this,
                                      [this](WorkbenchItemListItem& row) { SelectNextItem(row.Data.key); });
  editor->MaxValue = MyDioramaBoundary::DefaultBoundsMag;
  editor->onEndEdit.Connect(this, &MyDioramaUI::OnEditEnd);
  editor->onRemoveItem = {this, &MyDioramaUI::OnEditorItemRemove};
  editor->onEndScale = {this, [this](MyDioramaItem& plate) { myDiorama->SetCamZoomMinMax(plate); }};
}

void MyDioramaUI::OnFrame() {
  // Repeated each frame, so the view follows the free area when that changes size.
  CenterViewAboveSheet();
  SettleTitle();
  if (Input::WasPressed(MouseButton::Left)) PickItem();
}

void MyDioramaUI::OnPause(bool paused) {
  if (paused) SavePendingChanges();
}

void MyDioramaUI::OnQuit() {
  SavePendingChanges();
}

void MyDioramaUI::OnShow() {
  // An edit that is still open belongs to the slot that was shown before.
  editor->Close();
  thumbnailCamera->Init();
  // Must follow the closing of the editor: it changes loadedSlot, and a save after that would go
  // to the new slot's record.
  Load(currentMyDioramaIndex);
  UpdateMainIcon();
  UpdateItemCount();
}

void MyDioramaUI::OnHide() {
  // Without a boundary no slot is loaded, so there is nothing to put away.
  if (!myDioramaBoundary) return;
  RemoveBoundary();
  // Leaving with unsaved changes makes this slot the main one. It has to be asked before the
  // editor closes, while the flag still stands.
  if (editor->IsDirty) SetMainDiorama(false);
  editor->Close();
  thumbnailCamera->Dispose();
  CameraController::Instance()->StopFocusing();
  // Undoes the shift that CenterViewAboveSheet makes each frame.
  Camera::Main()->axisPoint = CameraSettings().axisPoint;
}

void MyDioramaUI::OnClose() {
  links.showMyDioramaMain();
}

// Looked up by loadedSlot at each call, so whatever is written through it goes to the slot now in
// the scene.
MyDioramaData& MyDioramaUI::Record() const {
  return PlayData::GetMyDiorama(loadedSlot);
}

void MyDioramaUI::Load(int slotIndex) {
  Log::Info("MyDioramaUI.Load() slotIndex: {}", slotIndex);
  // Set first, because Record below reads it.
  loadedSlot = slotIndex;
  MyDioramaData& record = Record();
  record.index = slotIndex;
  Log::Info("MyDioramaUI.Load() dioramaIndex: {} items: {}", record.index, record.items.size());
  myDiorama = links.loadMyDiorama(record);
  // A slot can be loaded over another without a hide between them, and the old boundary would stay
  // behind.
  RemoveBoundary();
  myDioramaBoundary = MyDioramaBoundary::Create();

  titleInput->SetText(record.Title());
  ShowShopItemList();
  CameraController::Instance()->FocusCamera(&myDiorama->GetNode(), InitCameraTweenDuration);
}

void MyDioramaUI::RemoveBoundary() {
  // The pointer is cleared before the node goes, so a second call does nothing and OnHide sees
  // that no slot is loaded.
  if (myDioramaBoundary) TransformHelper::Remove(std::exchange(myDioramaBoundary, nullptr)->GetNode());
}

void MyDioramaUI::CenterViewAboveSheet() {
  const Rect area = viewArea->ScreenRect();
  Camera& camera = *Camera::Main();
  // The axis is a fraction of the screen's height. A free area that starts at 800 and is 1000 high
  // on a 2000 pixel screen gives (800 + 440) / 2000 = 0.62.
  camera.axisPoint.y = (area.y + area.height * PlateHeightInView) / camera.PixelSize().y;
}

// Called on pause, on quit and before another item is edited. The flag is cleared as it is read,
// so calls that follow each other save once.
void MyDioramaUI::SavePendingChanges() {
  if (titleInput->HasFocus()) ChangeTitle(titleInput->Text());
  if (std::exchange(editor->IsDirty, false)) Save();
}

void MyDioramaUI::SaveWithThumbnail() {
  // The data is stored before the picture is tried, so a failed thumbnail does not cost the player
  // the edit.
  PlayData::SaveData();
  LogExceptions([this] {
    thumbnailCamera->SaveThumbnail(ImageUtility::SlotThumbnailName(loadedSlot), ThumbnailWidth);
  });
}

void MyDioramaUI::ChangeTitle(const std::string& newTitle) {
  if (Record().title == newTitle) return;
  Record().title = newTitle;
  PlayData::SaveData();
}

/// The back key takes the keyboard away without ending the edit, and an emptied field names nothing.
void MyDioramaUI::SettleTitle() {
  // Text that is still being typed is left alone. The comparison is with the displayed title, so
  // an untitled slot does not get its default name stored as if the player had typed it.
  if (titleInput->HasFocus() || titleInput->Text() == Record().Title()) return;
  ChangeTitle(titleInput->Text());
  titleInput->SetText(Record().Title());
}

// With saveNow false the choice is set but not yet stored; OnHide uses this as it closes the
// editor.
void MyDioramaUI::SetMainDiorama(bool saveNow) {
  PlayData::SetCurrentMyDioramaIndex(loadedSlot);
  if (saveNow) PlayData::SaveData();
  UpdateMainIcon();
}

void MyDioramaUI::UpdateMainIcon() {
  mainIcon->SetActive(PlayData::CurrentMyDioramaIndex() == loadedSlot);
}

void MyDioramaUI::UpdateItemCount() {
  itemCountText->SetText(
      fmt::format("{}/{}", myDiorama->items.size(), GameData::Instance().maxMyDioramaItems));
}

void MyDioramaUI::PickItem() {
  // Ignores presses during the tutorial's editing step, while the controls are hidden for the
  // thumbnail, and on the interface itself.
  if (editor->IsOnTutorial() || !canvasGroup->interactable || Pointers::IsOverInterface()) return;
  const auto hit = Physics::CastRay(Camera::Main()->ScreenRay(Input::Pointer()));
  MyDioramaItem* item = hit ? hit->node->GetInParents<MyDioramaItem>() : nullptr;
  // A tap on the plate or on nothing ends the edit.
  if (!item || item->Data->Is(Category::Plate)) return editor->Close();
  ShowEditPanel(*item);
  TouchCameraHandler::Instance()->ResetHandleMouse();
}

void MyDioramaUI::ShowEditPanel(MyDioramaItem& item) {
  // Comes before SetItem, so the previous item's changes are stored before the editor turns to the
  // new one.
  SavePendingChanges();
  CameraController::Instance()->StopFocusing();
  editor->SetItem(item);
  editor->Show(true);
  // OnEditEnd sets the lock again.
  TouchCameraHandler::Instance()->LockUpdate(false);
}

void MyDioramaUI::OnEditEnd(bool changed) {
  if (changed) Save();
  TouchCameraHandler::Instance()->LockUpdate(true);
}

void MyDioramaUI::OnEditorItemRemove(MyDioramaItem& item) {
  RemoveDioramaItem(item);
  // The save in OnEditEnd covers the whole diorama, so nothing stays pending.
  editor->IsDirty = false;
  OnEditEnd(true);
}

MyDioramaItem* MyDioramaUI::FindPlate() const {
  for (const Ref<MyDioramaItem>& item : myDiorama->items) {
    if (item->Data->Is(Category::Plate)) return item.Get();
  }
  return nullptr;
}

// Backgrounds are known by item name and lights by diorama ID. Neither becomes an object or leaves
// the inventory, and PlaceItem saves the change afterwards.
void MyDioramaUI::ApplySurroundings(const DioramaItemData& data) {
  if (data.Is(Category::Background)) {
    Record().background = data.itemName;
    LightEnvManager::Instance()->SetBackground(data.itemName);
    return;
  }
  Record().light = data.dioramaID;
  LightEnvManager::Instance()->SetLight(data.dioramaID);
  myDiorama->UpdateItemsIBLCubemap();
}

void MyDioramaUI::PlaceObject(const DioramaItemData& data, MyDioramaItem* replaced) {
  const std::string key = data.GetKey();
  // Found before the item exists, or the ray could hit the new item itself.
  const Vec3 spawn = GetSpawnPosition(data);
  // The item is made first, so that one without a template costs nothing and replaces nothing.
  MyDioramaItem* item = PlayData::HasInvenItem(key) ? myDiorama->CreateMyDioramaItem(data) : nullptr;
  if (!item) return;
  PlayData::RemoveInvenItem(key, 1);
  if (replaced) RemoveDioramaItem(*replaced);

  // At the origin, the lowest point of the bounds tells how far the item reaches below its own
  // origin.
  item->GetNode().SetPosition(Vec3(0));
  const float depth = -item->GetBounds().min.y;
  // A box that reaches 0.5 below its origin is raised by 0.5 and stands on the surface. A plate
  // that reaches 3 below is raised by just 0.9, and the rest hangs down.
  const float lift = data.Is(Category::Plate) ? std::min(depth, PlateLevel) : depth;
  item->GetNode().SetPosition(spawn + AxisUp * lift);
  // The save that follows takes in the last object's changes too.
  editor->IsDirty = false;
  ShowEditPanel(*item);
  inventoryShop->UpdateShopItem(key);
}

Vec3 MyDioramaUI::GetSpawnPosition(const DioramaItemData& data) const {
  // There is one plate, and it does not stack on what is already placed.
  if (data.Is(Category::Plate)) return Vec3(0);
  auto hit = Physics::CastRay({RayOrigin, -AxisUp});
  // An effect's box is only there to be tapped: nothing can stand on it.
  while (hit && IsEffect(*hit->node))
    hit = Physics::CastRay({hit->point - AxisUp * StepThroughSurface, -AxisUp});
  return hit ? hit->point : SpawnOverNothing;
}

void MyDioramaUI::RemoveDioramaItem(MyDioramaItem& item) {
  // Copied first, because the item may be gone once the diorama has removed it. The object goes
  // back to the inventory; saving is left to the caller.
  const std::string key = item.Data->GetKey();
  myDioramaBoundary->Forget(item);
  myDiorama->RemoveMyDioramaItem(item);
  PlayData::AddInvenItem(key, 1);
  tabButtons[StoreTab]->IsSelected() ? inventoryShop->UpdateShopItem(key) : UpdateMyDioramaItemList();
  UpdateItemCount();
}

void MyDioramaUI::ToggleTab(Tab tab) {
  for (const Tab each : {StoreTab, PlacedTab}) {
    tabButtons[each]->Select(each == tab);
    tabContents[each]->SetActive(each == tab);
  }
}

void MyDioramaUI::ShowShopItemList() {
  Log::Info("ShowShopItemList");
  ToggleTab(StoreTab);
  inventoryShop->Show();
  editor->Close();
}

void MyDioramaUI::ShowMyDioramaItemList() {
  Log::Info("ShowMyDioramaItemList");
  ToggleTab(PlacedTab);
  UpdateMyDioramaItemList();
}

void MyDioramaUI::UpdateMyDioramaItemList() {
  // Forgets the last row, so the next tap on any row starts with its first item.
  lastSelectedItemKey.clear();
  placedItemList->ShowContents(*myDiorama, Record());
}

void MyDioramaUI::SelectNextItem(const std::string& key) {
  editor->Close();
  const bool isSameRow = std::exchange(lastSelectedItemKey, key) == key;
  std::vector<Ref<MyDioramaItem>> alike = myDiorama->items;
  std::erase_if(alike, [&key](const Ref<MyDioramaItem>& item) { return item->Data->GetKey() != key; });
  if (alike.empty()) return;

  // Repeated taps on a row walk through its items and start over: with three alike, index 2 is
  // followed by (2 + 1) % 3 = 0. The remainder also keeps the index in range after items were
  // removed.
  lastSelectedItemIndex = isSameRow ? (lastSelectedItemIndex + 1) % alike.size() : 0;
  MyDioramaItem* item = alike[lastSelectedItemIndex].Get();
  // The edit panel opens from the callback, since ShowEditPanel stops the camera's focusing and
  // would cut the movement short.
  CameraController::Instance()->FocusCamera(&item->GetNode(), FocusItemDuration,
                                            {item, [this, item] { ShowEditPanel(*item); }});
}

void MyDioramaUI::OpenSlotPopup() {
  // The chooser shows the thumbnails, and may replace the scene.
  editor->Close();
  dynamic_cast<MyDioramaSlotPopup&>(slotPopupOpener->OpenPopup()).ShowList(true, links.showMyDiorama);
}

void MyDioramaUI::OpenThumbnailPopup() {
  editor->Close();
  // Hidden controls also keep PickItem from acting behind the popup; closing the popup brings them
  // back.
  ShowControls(false);
  CameraController::Instance()->StopFocusing();
  MyDiorama::ShowSavedView(Record());

  auto& popup = dynamic_cast<ThumbnailPopup&>(thumbnailPopupOpener->OpenPopup());
  popup.ShowPreview(thumbnailCamera->Activate());
  popup.onConfirm.Connect(this, &MyDioramaUI::SaveView);
  popup.onClose.Connect(this, [this] { ShowControls(true); });
}

void MyDioramaUI::SaveView() {
  // The preview is put away before the view is stored and the slot's thumbnail taken.
  thumbnailCamera->Dispose();
  const Camera& camera = *Camera::Main();
  MyDioramaData& record = Record();
  record.cameraSize = camera.orthographicSize;
  record.cameraPosition = camera.GetNode().Position();
  record.cameraRotation = camera.GetNode().Rotation();
  // Comes last, so the data it stores includes the new camera view.
  SaveWithThumbnail();
}

void MyDioramaUI::ShowControls(bool visible) {
  canvasGroup->interactable = canvasGroup->blocksPointer = visible;
  canvasGroup->alpha = visible ? 1 : 0;
}

}  // namespace kestrapine
