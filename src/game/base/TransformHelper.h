#pragma once

namespace kestrapine {

class Node;

struct TransformHelper {
  /// The node vanishes at once, and is destroyed at the end of the frame.
  static void Remove(Node& node);
  /// The children vanish at once, though they stay in the list until the end of the frame.
  static void RemoveAllChild(Node& parent);
};

}  // namespace kestrapine
