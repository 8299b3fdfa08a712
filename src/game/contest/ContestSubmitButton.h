#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"

namespace kestrapine {

class Button;
class ContestEntryThumbnail;
class Label;
class RemainTimer;
struct ContestInfoData;

/// The running contest's banner: its title, the time left, and the player's entry with the button that
/// submits or withdraws it.
class ContestSubmitButton : public Component {
 public:
  /// The image name of the copy of the submitted slot's picture.
  static constexpr const char* SubmitImageName = "submit_diorama.png";

  Ref<Button> button;
  /// On the entry's picture.
  Ref<Button> submittedEntryButton;

  /// Adds to a page's column.
  static ContestSubmitButton& Build(Node& page);

  void InitUI() { UpdateSubmitInfo(false, ""); }
  void UpdateContestInfo(const ContestInfoData& info);
  void UpdateSubmitInfo(bool hasSubmitted, const std::string& title);

 private:
  void BuildHeading(Node& banner);
  void BuildOwnEntry(Node& banner);

  Ref<Label> titleText;
  Ref<RemainTimer> remainTimer;
  Ref<Label> submitTitleText;
  Ref<ContestEntryThumbnail> icon;
  /// The button's face without an entry, and with one.
  std::array<Ref<Node>, 2> submitStatus;
};

}  // namespace kestrapine
