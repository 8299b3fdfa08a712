#pragma once

namespace kestrapine {

class Node;

struct RewardView {
  /// The template of `RewardPopup`.
  static void Build(Node& node);
};

}  // namespace kestrapine
