#pragma once

#include "game/ui/Theme.h"

namespace kestrapine {

class ConfirmPopup;
class DialogPopup;
class Label;
class Node;
class Popup;

/// The look that all dialogs share, for their templates:
///
///     void BuildUnlockPopup(Node& node) {
///       node.name = "UnlockPopup";
///       auto& popup = node.Add<UnlockPopup>();
///       Node& body = DialogFrame::BuildConfirm(popup);
///       ...
///     }
///
/// The card, and the body in it, are columns as high as what they hold.
class DialogFrame {
 public:
  /// Title, message and an OK button. Returns the body, which holds the message, inactive while it is empty.
  static Node& BuildAlert(DialogPopup& popup);
  /// The same with a cancel and a confirm button.
  static Node& BuildConfirm(ConfirmPopup& popup);

  // The pieces, for dialogs of another shape.

  /// The blurred, dimmed backdrop, which stops every tap, and an empty card that opens and closes with an
  /// animation. Returns the card.
  static Node& BuildCard(Popup& popup, float width = Theme::DialogWidth);
  /// A label on a node named "titleText".
  static Label& AddTitle(Node& card);
  /// A label on a node named "messageText", which wraps.
  static Label& AddMessage(Node& card);
  /// A row for buttons placed with `Place::Flexible`.
  static Node& AddButtonRow(Node& card);
  /// Shows the player's gems above the card of a dialog that asks for some.
  static void AddGemBalance(Node& card);
  /// Makes a cross in the card's corner the popup's close button.
  static void AddCornerCloseButton(Popup& popup, Node& card);
};

}  // namespace kestrapine
