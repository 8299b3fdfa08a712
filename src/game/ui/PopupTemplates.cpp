/*
 * Fills the nodes of the manager's stock popups. Each function names the node, adds the popup
 * component and builds the widgets that the component refers to. The dialogs leave the building to
 * `DialogFrame`, while both toasts share `BuildToastFrame` and put their content in the row it
 * returns. Toast texts start empty and are set once the popup has been placed.
 */
#include "game/ui/PopupTemplates.h"

#include "engine/ui/StackLayout.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/DialogFrame.h"
#include "game/ui/LockedAchievementPopup.h"
#include "game/ui/Widgets.h"

namespace kestrapine::PopupTemplates {
namespace {

/// Keeps a toast at the top or the bottom clear of the bars there.
constexpr Insets ToastMargins = Insets::Sides(60, 200);
constexpr Insets BubblePadding = Insets::Sides(56, 36);
constexpr TextStyle ToastText = Theme::Body.Sized(42).Colored(Theme::White);

// Starts from nothing and grows with the content in both directions, so a bubble is as large as
// its text needs.
const Place FitContent = Place::Sized(0, 0).FitWidth().FitHeight();

/// Returns the empty bubble, a row. A tap anywhere closes the toast once it is interactable.
Node& BuildToastFrame(MessagePopup& toast) {
  // The group, button and layout sit on the popup's own node, not on the bubble, which is why a
  // tap beside the bubble counts too.
  Node& node = toast.GetNode();
  toast.canvasGroup = UiGroup::Of(node);
  toast.closeButton = node.Add<Button>();
  toast.layout = node.Add<StackLayout>(Vertical);
  Widgets::AddBackdrop(node, "tapArea", Color::Clear());

  Node& margins = Widgets::MakeColumn(Widgets::AddArea(node, "margins", FitContent), ToastMargins);
  Image& bubble =
      Widgets::AddPlate(margins, "bubble", FitContent, Theme::Ink.WithAlpha(0.94f), Theme::SheetRadius);
  bubble.shadow = Theme::FloatShadow;
  toast.bubble = bubble.GetNode();
  return Widgets::MakeRow(bubble.GetNode(), BubblePadding);
}

}  // namespace

void Alert(Node& node) {
  node.name = "AlertPopup";
  DialogFrame::BuildAlert(node.Add<DialogPopup>());
}

void Confirm(Node& node) {
  node.name = "ConfirmPopup";
  DialogFrame::BuildConfirm(node.Add<ConfirmPopup>());
}

void Toast(Node& node) {
  node.name = "MessagePopup";
  auto& toast = node.Add<MessagePopup>();
  toast.messageText = Widgets::AddLabel(BuildToastFrame(toast), "messageText", FitContent, "", ToastText);
}

void LockedAchievementToast(Node& node) {
  node.name = "LockedAchievementPopup";
  auto& toast = node.Add<LockedAchievementPopup>();
  // Set before the toast is shown, in place of the values that a plain toast keeps.
  toast.FadeInDuration = 0.3f;
  toast.CloseDuration = 2;
  Node& bubble = BuildToastFrame(toast);
  toast.icon = Widgets::AddPicture(bubble, "icon", Place::Sized(112, 112));
  // Stacks the requirement under the message, beside the icon.
  Node& texts = Widgets::AddColumn(bubble, "texts", FitContent, 4, Align::Left);
  toast.messageText = Widgets::AddLabel(texts, "messageText", FitContent, "", ToastText.Aligned(Align::Left));
  toast.requirementText =
      Widgets::AddLabel(texts, "requirementText", FitContent, "", ToastText.Colored(Theme::Gold));
}

}  // namespace kestrapine::PopupTemplates
