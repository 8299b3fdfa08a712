#pragma once

#include <string>

#include "engine/ui/Place.h"

namespace kestrapine {

class Node;
class ScrollView;

/// The main scene's panels, of which one is shown at a time.
enum class MainPanel { Shop, Catalogue, Contests, ContestEntry, MyDioramas, Editor };

/// What the main screen's bars take of the safe area, over every panel but the contest entry and the editor.
inline constexpr Insets MainBars{.top = 176, .bottom = 184};

/// A vertical list that fills a panel between the two bars.
ScrollView& AddListBetweenBars(Node& panel, std::string name);

}  // namespace kestrapine
