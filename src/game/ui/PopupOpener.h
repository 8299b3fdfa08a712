#pragma once

#include "engine/core/Node.h"

namespace kestrapine {

class Popup;

/// Lets a scene decide which popup a screen opens.
class PopupOpener : public Component {
 public:
  explicit PopupOpener(Node::Builder popup = nullptr) : popup(std::move(popup)) {}

  Node::Builder popup;

  void Open() { OpenPopup(); }
  Popup& OpenPopup();
};

}  // namespace kestrapine
