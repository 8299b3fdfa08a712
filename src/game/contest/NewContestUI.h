#pragma once

#include "game/contest/ContestLinks.h"
#include "game/ui/UIPanel.h"

namespace kestrapine {

class Cause;
class ContestResultTabUI;
class ContestVoteTabUI;
class Pager;
class TabButton;
struct ContestInfoData;

/// The contests panel: the previous contest's results and the running contest, on two pages.
class NewContestUI : public UIPanel {
 public:
  static NewContestUI& Build(Node& panels, ContestLinks links);

 protected:
  void OnCreated() override;
  void OnShow() override;
  void OnClose() override { links.showCatalogue(); }

 private:
  enum Page { Results, Votes };

  TabButton& AddTab(Node& row, const char* name, const char* key, Page page);
  void LoadSchedule();
  void ShowContestInfo(const ContestInfoData& info);
  void ShowUnavailable(const Cause& cause);
  void SelectTab(int index);
  void ShowContestEntry(const EntrySelection& selection);

  ContestLinks links;
  Ref<TabButton> resultTabButton;
  Ref<TabButton> voteTabButton;
  Ref<Pager> scrollSnap;
  Ref<ContestResultTabUI> resultTabUI;
  Ref<ContestVoteTabUI> voteTabUI;
  /// Kept from one visit to the next.
  int screenIndex = Votes;
};

}  // namespace kestrapine
