#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace kestrapine {

class Image;
class LoadingSpinner;
class Texture;
struct DioramaItemData;
struct Place;

/// Shows a picture of one item: a stored one where there is one, and otherwise a fresh one.
class ModelViewer : public Component {
 public:
  enum class LoadingStatus { Idle, Ready, Loading, Loaded };

  /// Gives an object the previews' ambient light; the scene's lighting sets it.
  static inline Callback<Node&> lightModel;

  Ref<Image> rawIcon;
  Ref<LoadingSpinner> loadingSpinner;
  /// Of a fresh picture, in pixels.
  int Width = 128;
  int Height = 128;

  /// The place has a fixed size; pictures get one pixel for each of its canvas units.
  static ModelViewer& Build(Node& parent, const Place& place);

  /// Waits for its turn in `LoadModelQueue`, and for the viewer to be shown. `partName` picks one child
  /// of the item in place of the whole.
  void LoadAsync(const DioramaItemData& item, std::string partName = "");
  void Load(const DioramaItemData& item, const std::string& partName = "");
  void Unload();
  /// The queue's word that it is this viewer's turn.
  void LoadImage() { status = LoadingStatus::Loading; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override { Unload(); }

 private:
  Routine LoadInTurn();
  std::shared_ptr<Texture> PictureOf(const DioramaItemData& item, const std::string& partName) const;
  std::shared_ptr<Texture> RenderBackdrop(const DioramaItemData& item) const;
  std::shared_ptr<Texture> RenderObject(const DioramaItemData& item, const std::string& partName) const;
  void ShowLoadingIcon(bool visible);

  LoadingStatus status = LoadingStatus::Idle;
  const DioramaItemData* data = nullptr;
  std::string modelName;
  Tween fade;
};

}  // namespace kestrapine
