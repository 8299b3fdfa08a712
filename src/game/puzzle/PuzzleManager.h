#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Callback.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "game/base/Singleton.h"
#include "game/player/PuzzleState.h"
#include "game/puzzle/Puzzle.h"

namespace kestrapine {

class Camera;
class PuzzleCameraHandler;
class PuzzleItemListItem;
class PuzzleItemSnapHandler;
class PuzzleTutor;
class PuzzleUI;
class SetItemTabButton;
class Texture;
struct DioramaData;

/// Runs the puzzle scene: opens the selected diorama, shows its tabs, places pieces, gives hints, and
/// saves the progress.
class PuzzleManager : public Singleton<PuzzleManager> {
 public:
  Ref<PuzzleCameraHandler> cameraHandler;
  Ref<Camera> thumbnailCamera;
  Ref<PuzzleItemSnapHandler> snapHandler;
  Ref<PuzzleUI> ui;
  Ref<PuzzleTutor> tutor;
  /// The looks of an unplaced piece, of one whose picture is being drawn, and of one that a hint shows.
  std::shared_ptr<Material> DefaultMaterial;
  std::shared_ptr<Material> ThumbnailMaterial;
  Material HighlightMaterial;

  /// Room around the whole model, and around a set, as shares of its width and height.
  Vec2 ModelPadding{0.1f, 0.3f};
  Vec2 SubsetPadding{0.1f, 0.5f};
  /// Where in the viewport a finished model stands, where it does during the show, and where a set does.
  Vec2 ViewportCenterPosition{0.5f, 0.45f};
  Vec2 OnCompleteEffectCenterPosition{0.5f, 0.3f};
  Vec2 ViewportPuzzleCenterPosition{0.5f, 0.6f};
  Vec3 QuarterViewEulerAngles{30, 225, 0};
  Vec3 SideViewEulerAngles{0, 270, 0};
  /// The completion show's timing, in seconds.
  float CompleteCameraFocusDuration = 1.5f;
  float BackgroundFadeInTime = 2.5f;
  float BackgroundFadeDuration = 12;

  /// The dioramas that could not be opened in this process. They are not opened again by themselves.
  static inline std::set<std::string> Unopenable;

  /// The player has closed the screenshot overlay of the completion show.
  bool IsReadyToBackToMain = false;
  Callback<> onClickSubsetTabButton;

  /// Builds the puzzle from a copy of a model that is named by its diorama's id, in place of any other.
  /// False when the model has no piece.
  bool LoadDiorama(const Node& model);

  bool HasPuzzle() const { return puzzle.has_value(); }
  /// Throws when there is none.
  Puzzle& GetPuzzle() { return puzzle.value(); }
  /// Null in a diorama that was opened finished.
  const ItemGroupData* CurrentItemGroup() const { return currentItemGroup; }
  bool IsCurrentSubGroup() const { return currentItemGroup && currentItemGroup->IsSubGroup(); }
  /// The quarter turn in which the shown tab stands, 0 to 3.
  int CurrentDirection() const { return currentDirection; }

  /// The piece in its tray look, seen from the present direction even while the model is being turned.
  std::shared_ptr<Texture> DrawPicture(PuzzleItem& item, int size);

  void SelectAllTab();
  /// The first tab that is not complete.
  void SelectNextTab();

  void PlaceItem(PuzzleItem& item);
  void PlayPlaceFx(const Node& target);
  /// Swaps the objects of a pair, with the placement effect on the one that appears.
  void ShowReplacableItem(const ReplaceItemData& row, bool visible);

  /// Spends a hint, or offers an advert in its place.
  void UseHint();
  void FindItemAndHighlight();
  /// The piece that a hint shows, until the next placement.
  PuzzleItem* HighlightItem() const { return highlightItem.Get(); }
  /// Ends the shine on the cell of the set that was assembled last.
  void StopShinyItem();

  void StartSubsetTutorial(const PuzzleItemListItem& listItem);
  void StopSubsetTutorial();

  /// Saves and goes back to the main scene.
  void Leave();
  /// Opens the puzzle again without saving.
  void Restart();
  void LoadScene(const std::string& sceneName);

  /// For the developer tools.
  void ForceComplete();
  void ForceSubsetComplete();

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

 private:
  friend class CompletionShow;

  void StartGame();
  /// Empty when it could, else what stands in the way, naming the file where one is known.
  std::optional<std::string> LoadSelectedDiorama();
  /// False when the model has no piece.
  bool InitPuzzle(const Node& model);
  void LoadState(const std::string& id);
  void InitState();
  void SetSideViewCamera(bool isSideView);
  void LoadCameraSettings();
  void LoadLightAndBackground(bool loadDefault);
  void LoadRenderSettings();
  /// The diorama's own camera size, widened on a narrow screen.
  float CameraSize() const;

  void SelectTab(int index);
  void OnClickTab(SetItemTabButton& button);
  void OnClickListItem(PuzzleItemListItem& cell);
  void ReadyItems(ItemGroupData& group);
  void LeaveTab();
  Quat RestingRotation() const;
  void FrameTab();
  void FillTray();
  void UpdateItems();
  void UpdateTabs();

  void UpdateProgress();
  void CheckComplete();
  void SaveCompletionIf();
  void UpdateCompleteUI();
  void ShowSpecialItemListIf();
  Routine PlaySubsetCompleteEffect();

  Routine SearchForHint();
  void Highlight(PuzzleItem& item);

  void SaveState(bool forceSave);
  void SaveProgress();

  std::optional<Puzzle> puzzle;
  const DioramaData* Data = nullptr;
  /// As it was stored when the puzzle was built.
  PuzzleState puzzleState;
  /// Of the whole model, before anything was hidden.
  Bounds totalBounds;
  IVec2 framedScreenSize{0};
  float framedWidening = 1;

  ItemGroupData* currentItemGroup = nullptr;
  int currentDirection = 0;
  /// What is out of the way while a set is assembled.
  std::vector<Ref<Node>> hiddenForSet;
  Ref<PuzzleItem> justCompletedSubsetItem;

  RoutineHandle hintSearch;
  Ref<PuzzleItem> highlightItem;
  Ref<PuzzleItemListItem> highlightListItem;

  /// A piece has been placed since the record was last written.
  bool isStateChanged = false;
};

}  // namespace kestrapine
