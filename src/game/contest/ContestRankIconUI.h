#pragma once

#include "engine/core/Component.h"

namespace kestrapine {

class Image;
struct Place;

/// The medal of the first three ranks, or the badge of the top five or the top ten.
class ContestRankIconUI : public Component {
 public:
  /// Adds a node named "rankIcons", which shows nothing yet.
  static ContestRankIconUI& Build(Node& parent, const Place& place);

  /// A rank without an award shows nothing, and takes no room in a row.
  void ShowRank(int rank);

 private:
  Ref<Image> rankIcon;
};

}  // namespace kestrapine
