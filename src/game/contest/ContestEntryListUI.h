#pragma once

#include <string>
#include <vector>

#include "game/contest/ContestEntryListItem.h"
#include "game/contest/EntrySelection.h"
#include "game/ui/ListUI.h"

namespace kestrapine {

class Cause;
class LocaleText;
struct Failure;

/// A grid of entries, and what stands in its place while they load, when there are none, and when they
/// cannot be read.
class ContestEntryListUI : public ListUI<ContestEntryListItem, ContestRankData> {
 public:
  Signal<> onRetry;

  /// Adds to a page's column, below its banner. `emptyKey` is the stem of the ".title" and ".msg" texts of an
  /// empty list.
  static ContestEntryListUI& Build(Node& page, std::string emptyKey);

  void ShowList(const std::vector<ContestRankData>& rows) override;
  void ShowLoading();
  void ShowFailure(const Cause& cause);
  /// For a request for the rows: shows the failure here, with a way to try again, which is all it takes.
  Callback<const Failure&> FailureHandler(const Object& owner);

  /// The listed entries, at that one.
  EntrySelection SelectionAt(const ContestRankData& row) const;

 private:
  enum class State { Loading, Listed, Empty, Failed };

  void BuildNotice(Node& page);
  void Enter(State state);

  std::string emptyKey;
  Ref<Node> loadingSpinner;
  Ref<Node> notice;
  Ref<LocaleText> noticeTitle;
  Ref<LocaleText> noticeMessage;
  Ref<Button> retryButton;
};

}  // namespace kestrapine
