/*
 * Builds the node tree of the reward popup and the tweens that bring it to life. `Build` adds the
 * popup component, then a stage with the sunburst, the burst of confetti, the box and the gems,
 * and stores in the popup the nodes that it switches later. Each moving node gets a
 * `StateAnimator` whose state is one of the tween functions here. The burst and the reward groups
 * are left switched off, for the popup to show step by step.
 */
#include "game/shop/RewardView.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Shine.h"
#include "engine/ui/StateAnimator.h"
#include "game/shop/RewardPopup.h"
#include "game/text/LocaleText.h"
#include "game/ui/DialogFrame.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float StageHeight = 680;
/// Where the reward stands, from the middle of the stage.
constexpr Vec2 Spot{0, 70};
constexpr int RayCount = 6;
constexpr int ConfettiCount = 56;
constexpr std::array ConfettiColors{Theme::Coral, Theme::Gold, Theme::Teal, Theme::Violet, Theme::Sky};

Place OnSpot(float size) {
  return Place::At(Align::Center, Vec2(size), Spot);
}

// Half a turn in each loop of 14. The jump from -180 back to 0 degrees does not show, because a
// bar through the centre looks the same after half a turn.
Tween Turn(Node& rays) {
  const auto turn = [&rays](float t) { rays.SetLocalEulerAngles({0, 0, -180 * t}); };
  return Tween::Run(&rays, 14, turn).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

Tween SpringUp(Node& node) {
  // Set at once, so that the node is not seen at full size before the tween's first step.
  node.SetLocalScale(0.2f);
  return Tween::Scale(node, Vec3(1), 0.9f).SetEase(Ease::OutElastic);
}

/// As if something inside wanted out.
Tween Rattle(Node& box) {
  const auto shake = [&box](float t) {
    // Zero at both ends and 1 in the middle, so each shake starts and ends upright at scale 1, and
    // the box rests without a jump during the interval. At t = 0.5 the scale is 1.06.
    const float strength = std::sin(t * std::numbers::pi_v<float>);
    box.SetLocalEulerAngles({0, 0, 7 * strength * std::sin(t * 25)});
    box.SetLocalScale(1 + 0.06f * strength);
  };
  return Tween::Sequence(&box)
      .AppendInterval(0.8f)
      .Append(Tween::Run(&box, 0.6f, shake).SetEase(Ease::Linear))
      .SetLoops(Tween::Forever);
}

// Grows the ring while it fades: at 440 across it goes from 132 to 748 and ends fully transparent,
// so nothing has to remove it.
Tween Spread(Node& ring) {
  Image& image = *ring.Get<Image>();
  return Tween::Run(&ring, 0.6f, [&ring, &image](float t) {
    ring.SetLocalScale(Lerp(0.3f, 1.7f, t));
    image.SetAlpha(1 - t);
  });
}

/// Shoots out, is braked by the air, and flutters down.
Tween Scatter(Node& scrap) {
  // The upper half circle and 25 degrees below it on either side, so most scraps start upwards.
  const float angle = glm::radians(Random::Range(-25.0f, 205.0f));
  const Vec2 reach = Vec2(std::cos(angle), 1.3f * std::sin(angle)) * Random::Range(180.0f, 600.0f);
  const float spin = Random::Range(-900.0f, 900.0f);
  const auto fly = [&scrap, reach, spin](float t) {
    // The first term nears `reach` quickly and the second pulls down ever faster. At t = 0.3 a
    // scrap has covered 93% of its reach and fallen 63; at t = 1 it has fallen 700.
    UiRect::Of(scrap).SetAnchoredPosition(reach * (1 - std::exp(-9 * t)) + Vec2(0, -700 * t * t));
    scrap.SetLocalEulerAngles({0, 0, spin * t});
    // The height swings between 0.3 and 1 of its size, which looks like a flat scrap tumbling.
    scrap.SetLocalScale({1, 0.65f + 0.35f * std::cos(spin * t / 30), 1});
    // Opaque until t = 0.75, then fading evenly: 0.4 at t = 0.9 and 0 at the end.
    scrap.Get<Image>()->SetAlpha(std::min(1.0f, 4 * (1 - t)));
  };
  // Puts the scrap in its starting pose without waiting for the tween's first step.
  fly(0);
  return Tween::Run(&scrap, Random::Range(1.6f, 2.6f), fly).SetEase(Ease::Linear);
}

void AddSunburst(Node& stage) {
  Node& window = Widgets::AddPlate(stage, "sunburst", Place::Fill(), Theme::Lilac).GetNode();
  // Cuts the bars off at the rounded edge, since at 1300 they are far longer than the stage is
  // high.
  window.Add<Mask>(Theme::CardRadius);
  Node& rays = Widgets::AddArea(window, "rays", OnSpot(0));
  for (int i = 0; i < RayCount; ++i) {
    Image& ray = Widgets::AddPlate(rays, "ray", Place::Sized(1300, 84), Theme::White.WithAlpha(0.3f), {});
    // Spread over 180 degrees and not 360, because each bar shows on both sides of the centre: 0,
    // 30, 60 and so on up to 150.
    ray.GetNode().SetLocalEulerAngles({0, 0, 180.0f * i / RayCount});
  }
  rays.Add<StateAnimator>().AddState("turn", Turn);
  Widgets::AddPlate(window, "glow", OnSpot(400), Theme::Cream, Corners::Round).shadow = {
      Theme::Cream, {}, 120};
}

Node& AddBurst(Node& stage) {
  Node& burst = Widgets::AddArea(stage, "LightAndFXGroup", OnSpot(0));
  Image& ring = Widgets::AddPlate(burst, "ring", Place::Sized(440, 440), Theme::Gold, Corners::Round);
  ring.outline = 16;
  ring.GetNode().Add<StateAnimator>().AddState("spread", Spread);
  for (int i = 0; i < ConfettiCount; ++i) {
    // Every third scrap is a dot and the others are strips, 19 and 37 of the 56. The five colours
    // cycle out of step with this, so both shapes come in each colour.
    const bool isDot = i % 3 == 0;
    Image& scrap = Widgets::AddPlate(burst, "confetti", Place::Sized(22, isDot ? 22 : 40),
                                     ConfettiColors[i % ConfettiColors.size()], isDot ? Corners::Round : 5);
    scrap.GetNode().Add<StateAnimator>().AddState("scatter", Scatter);
  }
  return burst;
}

Node& AddSpringingGroup(Node& stage, std::string name, const Place& place) {
  return Widgets::AddArea(stage, std::move(name), place)
      .Add<StateAnimator>()
      .AddState("spring", SpringUp)
      .GetNode();
}

void AddBox(RewardPopup& popup, Node& stage) {
  popup.boxGroup = AddSpringingGroup(stage, "boxGroup", OnSpot(400));
  popup.boxImage = Widgets::AddPicture(*popup.boxGroup, "boxImage", Place::Fill());
  // The rattle sits on the picture and the spring on the group around it. Both set the local
  // scale, so on one node they would overwrite each other.
  popup.boxImage->GetNode().Add<StateAnimator>().AddState("rattle", Rattle);
  popup.descriptionGroup =
      Widgets::AddCard(stage, "descriptionGroup", Place::Bottom(132, Theme::Gap).InsetX(Theme::Gap));
  popup.descriptionText = Widgets::AddLabel(*popup.descriptionGroup, "descriptionText",
                                            Place::Fill(Insets::Sides(Theme::Gap, 8)));
}

void AddResource(RewardPopup& popup, Node& stage) {
  popup.resourceGroup = AddSpringingGroup(stage, "resourceGroup", Place::Fill());
  popup.resourceIcon = Widgets::AddPicture(*popup.resourceGroup, "resourceIcon", OnSpot(340));
  popup.resourceIcon->GetNode().Add<Shine>();
  Node& pill =
      Widgets::AddPill(*popup.resourceGroup, "amount", Place::At(Align::Bottom, {340, 132}, {0, 40}));
  popup.amountText = Widgets::AddLabel(pill, "amountText", Place::Fill().InsetX(Theme::Gap), "",
                                       Theme::Display.Colored(Theme::Violet).OneLine());
}

}  // namespace

void RewardView::Build(Node& node) {
  node.name = "RewardPopup";
  auto& popup = node.Add<RewardPopup>();
  Node& card = DialogFrame::BuildCard(popup);
  DialogFrame::AddTitle(card).GetNode().Add<LocaleText>("ui.reward.title");

  Node& stage = Widgets::AddArea(card, "stage", Place::Height(StageHeight));
  AddSunburst(stage);
  popup.LightAndFXGroup = AddBurst(stage);
  popup.LightAndFXGroup->SetActive(false);
  AddBox(popup, stage);
  AddResource(popup, stage);
  // Needs the three groups and `amountText`, so it has to follow `AddBox` and `AddResource`.
  popup.CloseAllRewardObject();

  popup.nextButton =
      Widgets::AddButton(card, "nextButton", Place::Height(Theme::ButtonHeight), "ui.reward.open");
  // The caption starts as "ui.reward.open", and the popup changes its key through this component
  // once it shows gems.
  popup.nextButtonText = Widgets::CaptionOf(*popup.nextButton).GetNode().Get<LocaleText>();
}

}  // namespace kestrapine
