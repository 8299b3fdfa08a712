#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "game/base/Singleton.h"

namespace kestrapine {

class Camera;
class MainUI;
class MyDiorama;
struct ContestEntryData;
struct EntrySelection;
struct MyDioramaData;

/// The main scene's manager.
class GameManager : public Singleton<GameManager> {
 public:
  Ref<MainUI> ui;
  Ref<Camera> thumbnailCamera;

  /// Opens the diorama's puzzle. While the tutorial waits for one cell, no other opens.
  void LoadDiorama(const std::string& id);
  /// Without the loading screen.
  void LoadScene(const std::string& sceneName);
  void RequestReview(Callback<> onClose = {});

  /// Builds the record in the scene's one player diorama, in place of whatever that showed.
  MyDiorama& LoadMyDiorama(const MyDioramaData& myDioramaData);
  /// Also takes its light and its backdrop away.
  void ClearMyDiorama();
  void ShowContestEntry(const ContestEntryData& data, const EntrySelection& selection);

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  void ConfirmExit();
  Routine AskForReview(Callback<> onClose);

  Ref<MyDiorama> myDiorama;
};

}  // namespace kestrapine
