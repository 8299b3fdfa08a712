/*
 * Builds and runs the overlay for taking and sharing a screenshot. `Build` creates the controls,
 * the share row and the Screenshot component. Opening fades the screen's own groups out and the
 * overlay in, and closing does the reverse. In between, the shutter starts a shot, and its result
 * comes back to `OnShot`, which swaps the shutter for the share row or reports an error.
 * `canvasGroup->interactable` acts as the lock: while it is off, `Close` does nothing.
 */
#include "game/capture/ScreenshotUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScreenCover.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/audio/SoundManager.h"
#include "game/capture/Screenshot.h"
#include "game/ui/PopupManager.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

// The row slides 240 units between these two offsets, from -150 up to 90.
constexpr Vec2 ShareRowShown{0, 90};
constexpr Vec2 ShareRowHidden{0, -150};
constexpr Vec2 ShutterSize{180, 180};

// Stops earlier tweens on the group first, since two fades would fight over its alpha. The tween
// is returned so that a caller can attach a completion step.
Tween Fade(UiGroup& group, float alpha, float duration) {
  Tween::KillAll(&group);
  return group.FadeTo(alpha, duration);
}

void SetTakesInput(UiGroup& group, bool takesInput) {
  group.interactable = group.blocksPointer = takesInput;
}

// A null `caption` selects the text key "ui.screenshot.share" in place of a literal label.
Button& AddShareButton(Node& row, const char* name, const char* caption, const char* glyph, Color color) {
  Node& column = Widgets::AddArea(row, std::string(name) + "Column", Place::Flexible());
  Button& button = Widgets::AddIconButton(column, name, Place::At(Align::Top, Theme::RoundButton), glyph,
                                          Theme::White, color);
  const TextStyle style = Theme::Caption.Colored(Theme::Ink).OneLine();
  if (caption) {
    Widgets::AddLabel(column, "caption", Place::Bottom(44), caption, style);
  } else {
    Widgets::AddText(column, "caption", Place::Bottom(44), "ui.screenshot.share", style);
  }
  return button;
}

void BuildShareRow(ScreenshotUI& ui, Node& parent) {
  Node& row =
      Widgets::AddCard(parent, "shareButtonGroup", Place::At(Align::Bottom, {900, 236}, ShareRowHidden));
  Widgets::MakeRow(row, {24, 32, 24, 24}, 0);
  // Matches the hidden state that `ShowShareButtons(false)` leads to: transparent, without input
  // and at the lower offset.
  UiGroup::Of(row).alpha = 0;
  SetTakesInput(UiGroup::Of(row), false);
  ui.shareButtonGroup = UiRect::Of(row);
  ui.faceBookButton = AddShareButton(row, "faceBookButton", "Facebook", "thumb_up", Color::Hex(0x5B7FE0));
  ui.instagramButton = AddShareButton(row, "instagramButton", "Instagram", "photo_camera", Theme::Violet);
  ui.twitterButton = AddShareButton(row, "twitterButton", "Twitter", "alternate_email", Theme::Teal);
  ui.otherShareButton = AddShareButton(row, "otherShareButton", nullptr, "share", Theme::Coral);
}

}  // namespace

ScreenshotUI& ScreenshotUI::Build(Node& safeArea, std::vector<Ref<UiGroup>> targets) {
  Node& node = Widgets::AddArea(safeArea, "screenshotUI");
  // Stays inactive until the overlay is opened. `OnCreated` uses the buttons and `screenshot`, so
  // they must all be set before it runs.
  node.SetActive(false);
  auto& ui = node.Add<ScreenshotUI>();
  ui.targetCanvasGroups = std::move(targets);

  Node& controls = Widgets::AddArea(node, "controls");
  ui.canvasGroup = UiGroup::Of(controls);
  ui.canvasGroup->alpha = 0;
  ui.backButton = Widgets::AddIconButton(
      controls, "backButton", Place::At(Align::TopLeft, Theme::RoundButton, Vec2(Theme::Margin)), "close");
  Node& shutter = Widgets::AddArea(controls, "shutter", Place::At(Align::Bottom, ShutterSize, {0, 72}));
  ui.cameraShotButtonCanvas = UiGroup::Of(shutter);
  ui.cameraShotButton =
      Widgets::AddIconButton(shutter, "cameraShotButton", Place::Sized(ShutterSize.x, ShutterSize.y),
                             "photo_camera", Theme::White, Theme::Coral);
  BuildShareRow(ui, controls);

  ui.screenshot = node.Add<Screenshot>();
  ui.screenshot->ui = ui;
  // Placed beside `controls` and not inside, so that changes to the alpha of `canvasGroup` leave
  // the flash alone.
  ui.screenshot->flash = Widgets::AddBackdrop(node, "flash", Theme::White);
  ui.screenshot->flash->GetNode().SetActive(false);
  return ui;
}

void ScreenshotUI::OnCreated() {
  backButton->onClick.Connect(this, &ScreenshotUI::Close);
  cameraShotButton->onClick.Connect(this, &ScreenshotUI::Shoot);
  faceBookButton->onClick.Connect(screenshot.Get(), &Screenshot::OnFaceBookButtonClick);
  instagramButton->onClick.Connect(screenshot.Get(), &Screenshot::OnInstagramButtonClick);
  twitterButton->onClick.Connect(screenshot.Get(), &Screenshot::OnTwitterButtonClick);
  otherShareButton->onClick.Connect(screenshot.Get(), &Screenshot::OnOtherShareButtonClick);
}

// `onReady` fires as the fades begin, not when they end.
void ScreenshotUI::ReadyScreenshot() {
  Show(true);
  FadeIn();
  onReady.Emit();
}

// The screen's groups lose their input at once, before they have faded, so nothing behind the
// overlay can be pressed meanwhile.
void ScreenshotUI::FadeIn() {
  for (const Ref<UiGroup>& target : targetCanvasGroups) {
    SetTakesInput(*target, false);
    Fade(*target, 0, FadeInOutTime);
  }
  // Undoes the lock that an earlier `FadeOut` left behind.
  canvasGroup->interactable = true;
  Fade(*canvasGroup, 1, FadeInOutTime);
}

void ScreenshotUI::Close() {
  // The controls are off during a shot and once the overlay is on its way out.
  if (!backButton->GetNode().IsActive() || !canvasGroup->interactable) return;
  // After a shot the button steps back to the shutter and does not leave the overlay.
  screenshotTaken ? BackToCaptureState() : UnreadyScreenshot();
}

// Sets the alpha directly, as a shot reads the screen at the end of the frame. A fade still
// running would overwrite the value, so it is stopped first.
void ScreenshotUI::SetUIVisible(bool visible) {
  Tween::KillAll(canvasGroup.Get());
  canvasGroup->alpha = visible ? 1 : 0;
}

void ScreenshotUI::Shoot() {
  SoundManager::PlaySfx(SfxClip::photo);
  // Locks the controls until `OnShot`, so that no second shot or close can start during this one.
  canvasGroup->interactable = false;
  // The screen's own interface may still be fading, and does not belong in the picture.
  for (const Ref<UiGroup>& target : targetCanvasGroups) {
    Tween::KillAll(target.Get());
    // Zero is also where `FadeIn` was taking the group, so cutting that fade short leaves the same
    // end state.
    target->alpha = 0;
  }
  Start(screenshot->TakeScreenshot({this, &ScreenshotUI::OnShot}));
}

// After a failed write the shutter is left as it was, and the player can try again.
void ScreenshotUI::OnShot(bool isWritten) {
  canvasGroup->interactable = true;
  isWritten ? ShowShareButtons(true) : PopupManager::Instance()->AlertError("screenshot");
}

// The shutter and the share row trade places: exactly one of them takes input, switched at once
// while the fades follow.
void ScreenshotUI::ShowShareButtons(bool visible) {
  screenshotTaken = visible;
  SetTakesInput(*cameraShotButtonCanvas, !visible);
  Fade(*cameraShotButtonCanvas, visible ? 0 : 1, FadeInOutTime);

  UiGroup& row = UiGroup::Of(shareButtonGroup->GetNode());
  SetTakesInput(row, visible);
  Fade(row, visible ? 1 : 0, FadeInOutTime);
  // `Fade` stops only tweens registered on the group. The slide is stopped through the node, so
  // that a quick change of direction does not leave two running.
  Tween::KillAll(&shareButtonGroup->GetNode());
  shareButtonGroup->MoveTo(visible ? ShareRowShown : ShareRowHidden, FadeInOutTime);
}

// `onUnready` fires while the overlay is still fading.
void ScreenshotUI::UnreadyScreenshot() {
  FadeOut();
  onUnready.Emit();
}

void ScreenshotUI::FadeOut() {
  for (const Ref<UiGroup>& target : targetCanvasGroups) {
    // Input returns only when a group is fully visible again. The lambda holds its own copy of the
    // reference, because the loop variable is gone by then.
    Fade(*target, 1, FadeInOutTime).OnComplete(target.Get(), [target] { SetTakesInput(*target, true); });
  }
  canvasGroup->interactable = false;
  // The node is switched off only after the fade, which would otherwise not be seen.
  Fade(*canvasGroup, 0, FadeInOutTime).OnComplete(this, [this] { Hide(); });
}

}  // namespace kestrapine
