#pragma once

namespace kestrapine {

class Node;
class ShopUIPanel;

struct ShopView {
  /// Adds the panel between the main screen's bars.
  static ShopUIPanel& Build(Node& parent);
};

}  // namespace kestrapine
