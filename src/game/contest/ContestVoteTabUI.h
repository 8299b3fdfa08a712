#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/online/Cause.h"
#include "game/online/ContestInfoData.h"

namespace kestrapine {

class ContestEntryListUI;
class ContestSubmitButton;
struct EntrySelection;

/// The running contest: the player's own entry, and a random page of everyone's.
class ContestVoteTabUI : public Component {
 public:
  Signal<const EntrySelection&> onClickEntry;
  /// The tab has learnt of a newer schedule than the one that it was given.
  Signal<const ContestInfoData&> onScheduleChanged;
  Ref<ContestEntryListUI> listUI;

  static ContestVoteTabUI& Build(Node& pages);

  /// Forgets the schedule, and shows that it is loading.
  void InitUI();
  void UpdateUI(const ContestInfoData& info);
  void UpdateList();
  /// Until the guide has been opened once.
  void ShowTutorialGuide();

 protected:
  void OnDisabled() override { pageRequest.reset(); }

 private:
  void BuildToolbar(Node& page);
  void OpenGuidePopup();
  void OnClickMyEntry();
  void LoadPage(int entryCount);

  void OnClickSubmitButton();
  void OnSignedIn(bool success, const Cause& cause);
  void OnSlotChosen(int slotIndex);
  /// False for a slot that was never edited, or has no picture.
  bool Submit(int slotIndex);
  void OnSubmitted(const std::string& entryKey, const ContestEntryInfo& summary);
  void ExplainRefusal(int contestNo, const Cause& cause);
  /// Does what is still due for the player's entry, once the server is known to have it.
  void CompleteEntry();
  void CancelSubmit(int contestNo, const std::string& entryKey);
  void OnWithdrawn(int contestNo, const std::string& entryKey);

  Ref<ContestSubmitButton> submitButton;
  Ref<Node> toolbar;
  Ref<Node> guideHiglighter;
  ContestInfoData infoData;
  /// Owns the answers for the one page that is still wanted.
  std::optional<Object> pageRequest;
};

}  // namespace kestrapine
