/*
 * Builds the common parts of a dialog: a blurred and dimmed backdrop, a card with title and
 * message, a row of buttons, and the opening and closing animations. BuildAlert and BuildConfirm
 * go through BuildTexts, which goes through BuildCard, and then add the buttons and store them in
 * the popup's fields. Both return the body, where a caller can put more content. The smaller
 * helpers can also be used alone on a card from BuildCard.
 */
#include "game/ui/DialogFrame.h"

#include "engine/ui/StateAnimator.h"
#include "engine/ui/UiGroup.h"
#include "game/audio/PlayClickFx.h"
#include "game/text/Locale.h"
#include "game/ui/CaptureAndBlurUI.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/ResourceUI.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr const char* CardName = "card";
constexpr float OpenDuration = 0.25f;
constexpr float SmallScale = 0.85f;
/// Longer texts shrink, so that the card stays on the screen.
constexpr float MaxTitleHeight = 150;
constexpr float MaxMessageHeight = 900;

Tween AnimateOpening(Node& popup) {
  // The animator passes only the popup's node, so the card is found by name; it must exist under
  // CardName, as BuildCard makes it.
  Node& card = *popup.Find(CardName);
  UiGroup& group = UiGroup::Of(popup);
  // The start values are set outside the sequence, so the popup is small and transparent before
  // the first tween step.
  card.SetLocalScale(SmallScale);
  group.alpha = 0;
  // The fade takes 0.125 of the 0.25 seconds, so the card is fully opaque while OutBack settles
  // from its overshoot.
  return Tween::Sequence(&popup)
      .Append(Tween::Scale(card, Vec3(1), OpenDuration).SetEase(Ease::OutBack))
      .Join(group.FadeTo(1, OpenDuration / 2));
}

// Sets no start values, unlike the opening, so it carries on from the present scale and alpha.
Tween AnimateClosing(Node& popup) {
  return Tween::Sequence(&popup)
      .Append(Tween::Scale(*popup.Find(CardName), Vec3(SmallScale), Popup::CloseAnimationDuration))
      .Join(UiGroup::Of(popup).FadeTo(0, Popup::CloseAnimationDuration).SetEase(Ease::InQuad));
}

void AddBlurredBackdrop(Node& popup) {
  // Stays invisible until StartCaptureAndBlur gives it a texture and fades it in.
  Image& blurImage = Widgets::AddBackdrop(popup, "blurImage", Color::Clear());
  auto& blur = popup.Add<CaptureAndBlurUI>();
  blur.blurImage = blurImage;
  blur.resolusionScale = CaptureAndBlurUI::DialogResolutionScale();
  // Added after the picture, so the dimming lies over it.
  Widgets::AddBackdrop(popup, "backdrop", Theme::Dim);
}

/// The caption does not follow the language, since the popup's owner may replace it.
Button& AddButton(Node& row, std::string name, const std::string& key, ButtonKind kind, SfxClip sound) {
  // Built without a key; the caption is set once below, in the language of that moment.
  Button& button = Widgets::AddButton(row, std::move(name), Place::Flexible(), "", kind);
  Widgets::CaptionOf(button).SetText(Locale::Get(key));
  // Needs the PlayClickFx that the button is expected to carry, as the result is not checked.
  button.GetNode().Get<PlayClickFx>()->clickClip = sound;
  return button;
}

void SetCloseButton(Popup& popup, Button& button) {
  popup.closeButton = button;
  popup.closeButtonText = Widgets::CaptionOf(button);
}

/// Everything but the buttons. Returns the body.
Node& BuildTexts(DialogPopup& popup) {
  Node& card = DialogFrame::BuildCard(popup);
  popup.titleText = DialogFrame::AddTitle(card);
  Node& body = Widgets::AddArea(card, "body", Place::Height(0).FitHeight());
  Widgets::MakeColumn(body, {.top = Theme::Gap / 3, .bottom = Theme::Gap});
  popup.messageText = DialogFrame::AddMessage(body);
  popup.SetMessage("");
  return body;
}

}  // namespace

Node& DialogFrame::BuildAlert(DialogPopup& popup) {
  Node& body = BuildTexts(popup);
  // The row goes into the body's parent, the card, and so follows the body instead of scrolling or
  // growing with it.
  Node& row = AddButtonRow(*body.Parent());
  SetCloseButton(popup, AddButton(row, "closeButton", "ui.btn.ok", ButtonKind::Primary, SfxClip::Click_OK));
  return body;
}

Node& DialogFrame::BuildConfirm(ConfirmPopup& popup) {
  Node& body = BuildTexts(popup);
  Node& row = AddButtonRow(*body.Parent());
  // Cancel takes the role of the popup's close button, which ConfirmPopup connects to onCancel.
  SetCloseButton(
      popup, AddButton(row, "closeButton", "ui.btn.cancel", ButtonKind::Secondary, SfxClip::Click_calcel));
  // ConfirmPopup::OnCreated uses this field without a check, so it must be filled before that
  // runs.
  popup.confirmButton = AddButton(row, "confirmButton", "ui.btn.ok", ButtonKind::Primary, SfxClip::Click_OK);
  popup.confirmButtonText = Widgets::CaptionOf(*popup.confirmButton);
  return body;
}

Node& DialogFrame::BuildCard(Popup& popup, float width) {
  Node& node = popup.GetNode();
  AddBlurredBackdrop(node);
  Node& card = Widgets::AddDialog(node, CardName, width);
  UiGroup::Of(node);
  node.Add<StateAnimator>()
      .AddState(Popup::OpenState, AnimateOpening)
      .AddState(Popup::CloseState, AnimateClosing);
  return card;
}

Label& DialogFrame::AddTitle(Node& card) {
  return Widgets::AddLabel(card, "titleText", Place::Height(0).FitHeight(MaxTitleHeight), "", Theme::Title);
}

Label& DialogFrame::AddMessage(Node& card) {
  return Widgets::AddLabel(card, "messageText", Place::Height(0).FitHeight(MaxMessageHeight));
}

Node& DialogFrame::AddButtonRow(Node& card) {
  return Widgets::AddRow(card, "buttons", Place::Height(Theme::ButtonHeight));
}

void DialogFrame::AddGemBalance(Node& card) {
  constexpr Vec2 Size{240, Theme::PillHeight};
  // The negative offset lifts the pill by its own height and a gap, clear of the card's top edge.
  // OutsideLayout keeps the card from giving it a place among its contents.
  ResourceUI::Build(card, Place::At(Align::Top, Size, {0, -Size.y - Theme::Gap}).OutsideLayout());
}

void DialogFrame::AddCornerCloseButton(Popup& popup, Node& card) {
  // Sticks out 20 units beyond the corner on both sides.
  const Place corner = Place::At(Align::TopRight, Vec2(Theme::TouchTarget), {-20, -20}).OutsideLayout();
  // Only the button is stored: an icon has no caption for closeButtonText.
  popup.closeButton = Widgets::AddIconButton(card, "closeButton", corner, "close");
}

}  // namespace kestrapine
