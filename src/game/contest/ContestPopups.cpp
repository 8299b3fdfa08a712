/*
 * Fills a node with one of three dialogs, each on the same alert frame. BuildDialog adds the
 * DialogPopup, sets its translated title and returns the body, to which the templates add their
 * rows or stage. The guide's rows come from a constant table and the rewards' rows from GameData,
 * while the award dialog is left for its opener to give a message and a rank.
 */
#include "game/contest/ContestPopups.h"

#include <array>

#include "game/contest/ContestLook.h"
#include "game/contest/ContestRankIconUI.h"
#include "game/data/GameData.h"
#include "game/text/Locale.h"
#include "game/ui/DialogFrame.h"
#include "game/ui/DialogPopup.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

struct GuideStep {
  const char* glyph;
  Color color;
  const char* key;
};

// The guide shows the steps in table order. The size must follow the number of lines, since a
// missing line would leave a step with null pointers.
constexpr std::array<GuideStep, 4> GuideSteps{
    {{"cottage", Theme::Teal, "ui.contest.guide.build"},
     {"upload", Theme::Violet, "ui.contest.guide.submit"},
     {ContestLook::HeartGlyph, Theme::Coral, "ui.contest.guide.vote"},
     {"emoji_events", Theme::Gold, "ui.contest.guide.win"}}};

/// Returns the body.
Node& BuildDialog(Node& node, const char* name, const char* titleKey) {
  node.name = name;
  auto& popup = node.Add<DialogPopup>();
  Node& body = DialogFrame::BuildAlert(popup);
  popup.SetTitle(Locale::Get(titleKey));
  return body;
}

void AddGuideStep(Node& body, const GuideStep& step) {
  Node& row = Widgets::AddRow(body, "step", Place::Height(170), 32);
  Node& disc = Widgets::AddPlate(row, "disc", Place::Sized(120, 120), step.color, Corners::Round).GetNode();
  Widgets::AddIcon(disc, "icon", Place::Fill(28), step.glyph, Theme::White);
  Widgets::AddText(row, "text", Place::Flexible(), step.key, Theme::Body.Sized(36).Aligned(Align::Left));
}

void AddRewardRow(Node& body, const RewardBoxData& box) {
  Node& row = Widgets::AddCard(body, box.ID, Place::Height(120));
  Widgets::MakeRow(row, {.left = 16, .right = 32}, 16);
  Widgets::AddPicture(row, "medal", Place::Sized(100, 100)).texture = box.BoxImage();
  const TextStyle style = Theme::Body.Aligned(Align::Left).OneLine();
  // The text key is made from the box's ID, so each listed reward needs a text of that name.
  Widgets::AddText(row, "titleText", Place::Flexible(), "ui.contest.rewards." + box.ID, style);
  Widgets::AddPicture(row, "rewardIcon", Place::Sized(60, 60)).texture = box.RewardIcon();
  Widgets::AddLabel(row, "rewardText", Place::Width(124), box.RewardText(), style);
}

}  // namespace

void ContestPopups::Guide(Node& node) {
  Node& body = BuildDialog(node, "ContestGuidePopup", "ui.contest.guide.title");
  for (const GuideStep& step : GuideSteps) AddGuideStep(body, step);
}

void ContestPopups::Rewards(Node& node) {
  Node& body = BuildDialog(node, "ContestRewardPopup", "ui.contest.rewards");
  for (const std::string& id : GameData::Instance().ContestRewards) {
    // An ID without a reward box is passed over, and the other rows still appear.
    if (const RewardBoxData* box = RewardBoxData::Get(id)) AddRewardRow(body, *box);
  }
}

void ContestPopups::Award(Node& node) {
  Node& body = BuildDialog(node, "ContestAwardPopup", "ui.popup.contest.award.title");
  Node& stage =
      Widgets::AddPlate(body, "stage", Place::Height(420), Theme::Lilac, Theme::CardRadius).GetNode();
  // The plate is added after what the frame already holds; index 0 moves it ahead of that.
  stage.SetSiblingIndex(0);
  Widgets::AddPlate(stage, "halo", Place::Sized(360, 360), Theme::White.WithAlpha(0.5f), Corners::Round);
  // Hidden until ShowRank gets an awarded rank, so the opener must search inactive nodes for it
  // too.
  ContestRankIconUI::Build(stage, Place::Sized(320, 320));
}

}  // namespace kestrapine
