/*
 * Turns ranks and levels into resource paths and texts, and composes counters and scrolling pages
 * from Widgets, keeping no state of its own.
 */
#include "game/contest/ContestLook.h"

#include <fmt/format.h>

#include "engine/ui/ScrollView.h"
#include "game/ui/Widgets.h"

namespace kestrapine {

std::string ContestLook::RankPicture(int rank) {
  return fmt::format("Image/UI/Icon/Shop/contestRankReward_{}", rank);
}

std::string ContestLook::LevelText(int level) {
  // Level 7 reads "Lv. 7", while 0 and negative levels leave the text empty.
  return level > 0 ? fmt::format("Lv. {}", level) : "";
}

Label& ContestLook::AddCounter(Node& row, std::string name, const char* glyph, Color color) {
  Node& counter = Widgets::AddRow(row, std::move(name), Place().FitWidth(), 8);
  Widgets::AddIcon(counter, "icon", Place::Sized(40, 40), glyph, color);
  // Starts empty; the caller sets the number later.
  return Widgets::AddLabel(counter, "count", Place().FitWidth(160), "", PlayerLine(Theme::Small));
}

Node& ContestLook::AddPage(Node& pages, std::string name) {
  const Insets padding{Theme::Margin, Theme::Gap / 2, Theme::Margin, Theme::Margin};
  return *Widgets::AddVerticalList(pages, std::move(name), Place::Fill(), padding).content;
}

}  // namespace kestrapine
