#pragma once

#include <functional>
#include <optional>

#include "game/contest/ContestLinks.h"
#include "game/contest/EntrySelection.h"
#include "game/online/ContestEntryData.h"
#include "game/ui/UIPanel.h"

namespace kestrapine {

class Button;
class Cause;
class ContestComments;
class ContestRankIconUI;
class ContestScreenshotUI;
class Icon;
class Image;
class Label;
class ScreenshotUI;
class StateAnimator;

/// The panel over one entry's diorama, in which the player likes it, comments, and steps to its neighbours.
class ContestGalleryUI : public UIPanel {
 public:
  static ContestGalleryUI& Build(Node& panels, ContestLinks links);

  using UIPanel::Show;
  /// The caller builds the entry's diorama.
  void Show(const ContestEntryData& entry, const EntrySelection& selection);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnClose() override;

 private:
  void BuildTopBar(Node& contents);
  void BuildStage(Node& contents);
  void BuildByline(Node& sheet);
  void BuildLikeButton(Node& row);

  void UpdateUI(const ContestEntryData& entry);
  void ShowNeighbour(int steps);
  void UpdateLikeStatus();
  void OnClickLikeButton();
  void Like();
  /// Shows whether the back end holds a like whose answer did not arrive in time.
  void AfterUnansweredLike(const Cause& cause, const std::function<void()>& onLiked, int shown);
  void SetLiked(bool isLiked);
  /// The back end has refused a heart or a comment because the contest has closed. Shows the hearts and
  /// comments as they were ranked, with nothing that seems to change them.
  void OnVotingEnded(const Cause& why);
  void InitAwardUI();

  ContestLinks links;
  Ref<Label> contestNoText;
  Ref<Node> loadingSpinner;
  Ref<Node> leftButton;
  Ref<Node> rightButton;
  Ref<Image> profileIcon;
  Ref<Label> titleText;
  Ref<Label> nameText;
  Ref<Label> profileLevel;
  Ref<ContestRankIconUI> rankIcons;
  Ref<Button> likeButton;
  Ref<Icon> likeIcon;
  Ref<StateAnimator> likeAnimator;
  Ref<Label> likesText;
  Ref<ContestComments> comments;
  Ref<ScreenshotUI> screenshotUI;
  Ref<ContestScreenshotUI> screenshotDesc;

  ContestEntryData data;
  /// Hearts and comments are taken until the contest's deadline.
  bool takesVotes = false;
  /// Runs ahead of `data` while a neighbour loads, and stays on one that has been withdrawn.
  EntrySelection entries;
  /// Counts the entries shown, so that a late answer leaves another entry's heart alone.
  int showing = 0;
  /// Owns the answer for the one neighbour that is still wanted.
  std::optional<Object> entryRequest;
};

}  // namespace kestrapine
