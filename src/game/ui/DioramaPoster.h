#pragma once

#include "engine/core/Ref.h"

namespace kestrapine {

class Image;
class Label;
class Node;

/// A catalogue diorama's picture over its backdrop, with its name on a card below.
struct DioramaPoster {
  Ref<Image> background;
  Ref<Image> icon;
  Ref<Label> iconText;
  /// A column, to which the poster's owner adds its own lines.
  Ref<Node> card;

  /// Covers the screen; the top of `parent` stays free for a heading.
  static DioramaPoster Build(Node& parent);

  /// Shows one at random. With an empty catalogue the poster stays blank.
  void ShowAnyDiorama() const;
};

}  // namespace kestrapine
