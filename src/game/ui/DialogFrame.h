#pragma once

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
/// The card, and the body in it, stack their children from the top, each as wide as the card allows and as
/// high as it asks to be. The card is as high as what it holds.
class DialogFrame {
 public:
  static constexpr float Width = 880;
  static constexpr float Padding = 56;

  /// Title, message and an OK button. Returns the body, which holds the message; an empty one takes no room.
  static Node& BuildAlert(DialogPopup& popup);
  /// The same with a cancel and a confirm button.
  static Node& BuildConfirm(ConfirmPopup& popup);

  // The pieces, for dialogs of another shape.

  /// The blurred, dimmed backdrop, which stops every tap, and an empty card that opens and closes with an
  /// animation. Returns the card.
  static Node& BuildCard(Popup& popup, float width = Width);
  /// A label on a node named "titleText".
  static Label& AddTitle(Node& card);
  /// A label on a node named "messageText", which wraps.
  static Label& AddMessage(Node& card);
  /// A row that its buttons share equally.
  static Node& AddButtonRow(Node& card);
  /// Makes a cross in the card's corner the popup's close button.
  static void AddCornerCloseButton(Popup& popup, Node& card);
};

}  // namespace kestrapine
