#pragma once

#include <string>

#include "engine/math/Color.h"

namespace kestrapine {

class DioramaListUIPanel;
class Node;

struct CatalogueView {
  /// Adds the panel, still empty, between the main screen's bars.
  static DioramaListUIPanel& Build(Node& parent);
  /// The pastel behind a diorama's icon, which differs from those of its neighbours in the table.
  static Color BackgroundOf(const std::string& dioramaID);
};

}  // namespace kestrapine
