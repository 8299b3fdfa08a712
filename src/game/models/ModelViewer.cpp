/*
 * Shows an item's picture, either at once through Load or in turn through LoadAsync. LoadAsync
 * notes the request and joins the queue; when the queue calls LoadImage, the status goes from
 * Ready to Loading, which lets the waiting LoadInTurn draw and then pass the turn on. Unload
 * undoes all of this at any stage, and disabling the viewer calls it.
 */
#include "game/models/ModelViewer.h"

#include "engine/assets/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "game/base/TransformHelper.h"
#include "game/data/DioramaItemData.h"
#include "game/data/GameDataManager.h"
#include "game/data/ResourcePath.h"
#include "game/models/DioramaObject.h"
#include "game/models/LoadModelQueue.h"
#include "game/models/ThumbnailGenerator.h"
#include "game/ui/LoadingSpinner.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float FadeDuration = 0.2f;
constexpr float SpinnerSize = 56;

}  // namespace

ModelViewer& ModelViewer::Build(Node& parent, const Place& place) {
  Node& node = Widgets::AddArea(parent, "modelViewer", place);
  auto& viewer = node.Add<ModelViewer>();
  viewer.Width = static_cast<int>(place.sizeDelta.x);
  viewer.Height = static_cast<int>(place.sizeDelta.y);
  viewer.rawIcon = Widgets::AddPicture(node, "rawIcon", Place::Fill());
  viewer.loadingSpinner = LoadingSpinner::Build(node, SpinnerSize, Theme::Sand);
  viewer.ShowLoadingIcon(false);
  return viewer;
}

void ModelViewer::LoadAsync(const DioramaItemData& item, std::string partName) {
  // Ends an earlier request first, so that its routine and its place in the queue do not outlive
  // it.
  Unload();
  // This must come before the push, which calls LoadImage at once when the queue is free. Set
  // afterwards, Ready would overwrite Loading and LoadInTurn would wait for a turn that was
  // already given.
  status = LoadingStatus::Ready;
  data = &item;
  modelName = std::move(partName);
  ShowLoadingIcon(true);
  LoadModelQueue::Push(*this);
  if (IsActiveAndEnabled()) Start(LoadInTurn());
}

void ModelViewer::Load(const DioramaItemData& item, const std::string& partName) {
  // An earlier fade would otherwise go on changing the alpha of the new picture.
  fade.Kill();
  rawIcon->texture = PictureOf(item, partName);
  rawIcon->corners = item.Is(Category::Background) ? Theme::PictureRadius : 0;
  rawIcon->SetAlpha(0);
  fade = rawIcon->FadeTo(1, FadeDuration);
}

void ModelViewer::Unload() {
  StopRoutines();
  // Leaving the queue also frees the turn if this viewer holds it, so the next one can go on. A
  // second Unload finds Idle and leaves the queue alone.
  if (std::exchange(status, LoadingStatus::Idle) != LoadingStatus::Idle) LoadModelQueue::Remove(*this);
  rawIcon->texture = nullptr;
  ShowLoadingIcon(false);
  data = nullptr;
  modelName.clear();
}

void ModelViewer::OnEnabled() {
  // Picks up a request that LoadAsync noted while the viewer was inactive.
  if (data) Start(LoadInTurn());
}

Routine ModelViewer::LoadInTurn() {
  // The first of a list would otherwise draw while the list is still being filled.
  do {
    co_await NextFrame();
  } while (status == LoadingStatus::Ready);
  // A failure is logged here and the routine carries on, so the turn is still handed over below
  // and the queue does not stall.
  LogExceptions([this] { Load(*data, modelName); });
  ShowLoadingIcon(false);
  // The turn is kept until the frame ends, so the next viewer draws in a later one.
  co_await EndOfFrame();
  status = LoadingStatus::Loaded;
  LoadModelQueue::Remove(*this);
}

std::shared_ptr<Texture> ModelViewer::PictureOf(const DioramaItemData& item,
                                                const std::string& partName) const {
  std::shared_ptr<Texture> stored;
  // The flag is tested before the category. A stored thumbnail or effect icon that cannot be found
  // falls through to a fresh rendering, whereas a light without an icon yields null.
  if (item.useThumbnail) {
    stored = Resources::Find<Texture>(ResourcePath::GetThumbnailPath(item.dioramaID, item.itemName));
  } else if (item.Is(Category::Background)) {
    return RenderBackdrop(item);
  } else if (item.Is(Category::Light)) {
    return Resources::Find<Texture>(ResourcePath::GetIconPath(item.itemName));
  } else if (item.Is(Category::Effect)) {
    stored = Resources::Find<Texture>(ResourcePath::GetEffectIconPath(item.dioramaID, item.itemName));
  }
  return stored ? stored : RenderObject(item, partName);
}

std::shared_ptr<Texture> ModelViewer::RenderBackdrop(const DioramaItemData& item) const {
  // An item name that is absent from the map makes at() throw; LoadInTurn logs that.
  const auto backdrop = Resources::Load<Model>(GameDataManager::Instance()->BackgroundMap.at(item.itemName));
  return backdrop ? ThumbnailGenerator::GenerateBackgroundPreview(backdrop->Root(), Width, Height) : nullptr;
}

std::shared_ptr<Texture> ModelViewer::RenderObject(const DioramaItemData& item,
                                                   const std::string& partName) const {
  // Placed under the scene root, the object is drawn itself and not through another copy.
  Node* object = DioramaObject::Create(item.dioramaID, item.itemName, Scenes::Root());
  if (!object) return nullptr;
  Node* part = partName.empty() ? object : object->Find(partName);
  if (!part) Log::Error("{}의 parts[{}]를 찾을 수 없습니다.", item.itemName, partName);

  lightModel(*object);
  // An unknown part name is logged, and the whole object is drawn in its place.
  auto picture = ThumbnailGenerator::GenerateThumbnail(part ? *part : *object, Width, Height);
  TransformHelper::Remove(*object);
  return picture;
}

void ModelViewer::ShowLoadingIcon(bool visible) {
  if (loadingSpinner) loadingSpinner->Show(visible);
}

}  // namespace kestrapine
