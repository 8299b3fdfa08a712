#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/online/ContestInfoData.h"

namespace kestrapine {

class ContestEntryListUI;
class ContestResultTabMyInfo;
struct ContestRankData;
struct EntrySelection;

/// The previous contest: the player's own result, and the awarded entries, best first.
class ContestResultTabUI : public Component {
 public:
  Signal<const EntrySelection&> onClickEntry;
  Ref<ContestEntryListUI> listUI;

  static ContestResultTabUI& Build(Node& pages);

  /// Forgets the schedule, and shows that it is loading.
  void InitUI();
  void UpdateUI(const ContestInfoData& info);

 protected:
  void OnDisabled() override { rankingRequest.reset(); }

 private:
  void UpdateList();
  void OnClickMyEntry();
  /// Congratulates a medallist, the first time that this device lists the contest's ranking.
  void ShowAwardedEntryIf(const std::vector<ContestRankData>& ranking, int contestNo);

  Ref<ContestResultTabMyInfo> myInfo;
  ContestInfoData infoData;
  /// Owns the answer for the one ranking that is still wanted.
  std::optional<Object> rankingRequest;
};

}  // namespace kestrapine
