#pragma once

namespace kestrapine {

class Node;

struct TransformHelper {
  /// The children vanish at once, though they stay in the list until the end of the frame.
  static void RemoveAllChild(Node& parent);
};

}  // namespace kestrapine
