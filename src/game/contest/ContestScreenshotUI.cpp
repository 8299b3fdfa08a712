/*
 * Builds a plaque with rank badge, contest title and likes, which stays hidden until Show(true);
 * UpdateUI changes its contents without changing whether it is seen.
 */
#include "game/contest/ContestScreenshotUI.h"

#include "game/contest/ContestLook.h"
#include "game/contest/ContestRankIconUI.h"
#include "game/text/Locale.h"
#include "game/ui/Widgets.h"

namespace kestrapine {

ContestScreenshotUI& ContestScreenshotUI::Build(Node& parent) {
  // The plaque is 190 high and 360 up from the bottom edge, with its width left to the contents.
  const Place aboveShutter = Place::At(Align::Bottom, {0, 190}, {0, 360}).FitWidth();
  Image& plaque = Widgets::AddPlate(parent, "screenshotDesc", aboveShutter, Theme::White, Theme::SheetRadius);
  plaque.shadow = Theme::FloatShadow;
  Node& row = Widgets::MakeRow(plaque.GetNode(), {.left = 28, .right = 56});
  auto& caption = row.Add<ContestScreenshotUI>();
  caption.rankIcons = ContestRankIconUI::Build(row, Place::Sized(150, 150));
  caption.contestInfoText =
      Widgets::AddLabel(row, "contestInfoText", Place().FitWidth(520), "", Theme::Title.OneLine());
  caption.likeNumberText = ContestLook::AddCounter(row, "likes", ContestLook::HeartGlyph, Theme::Coral);
  caption.Show(false);
  return caption;
}

void ContestScreenshotUI::UpdateUI(int contestNo, int rank, int likes) {
  contestInfoText->SetText(Locale::Get("ui.contest.title.next", contestNo));
  likeNumberText->SetText(std::to_string(likes));
  // For a rank without an award the badge leaves the row, and the plaque narrows to the other two.
  rankIcons->ShowRank(rank);
}

void ContestScreenshotUI::Show(bool visible) {
  GetNode().SetActive(visible);
}

}  // namespace kestrapine
