/*
 * Builds a popup from a dimmed backdrop, a spinner on a white disc and a line of text, and keeps
 * the backdrop and the text so that they can be hidden later.
 */
#include "game/ui/WaitingPopup.h"

#include "game/ui/LoadingSpinner.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr Color BackdropColor = Theme::Dim.WithAlpha(0.7f);

}  // namespace

void WaitingPopup::Build(Node& node) {
  node.name = "WaitingPopup";
  auto& popup = node.Add<WaitingPopup>();
  popup.preventClose = true;
  popup.openSfx = SfxClip::None;
  popup.backdrop = Widgets::AddBackdrop(node, "backdrop", BackdropColor);

  Node& disc = Widgets::AddPill(node, "disc", Place::Sized(176, 176));
  LoadingSpinner::Build(disc, 112, Theme::Teal);
  popup.waitingText = Widgets::AddText(node, "waitingText", Place::Sized(900, 80).Moved(0, -160),
                                       "ui.popup.waiting", Theme::Heading.Colored(Theme::White));
}

void WaitingPopup::SetTransparent(bool transparent) {
  // Only the alpha changes: the backdrop stays active with `takesPointer` set, so it still holds
  // the pointer back when nothing of it is seen.
  backdrop->SetAlpha(transparent ? 0 : BackdropColor.a);
  waitingText->GetNode().SetActive(!transparent);
}

}  // namespace kestrapine
