#include "game/ui/MainPanel.h"

#include "game/ui/Widgets.h"

namespace kestrapine {

ScrollView& AddListBetweenBars(Node& panel, std::string name) {
  // It runs on under the bottom bar's round corners.
  const Insets bars{.top = MainBars.top, .bottom = MainBars.bottom - Theme::SheetRadius};
  const Insets padding{Theme::Margin, 20, Theme::Margin, Theme::Margin + Theme::SheetRadius};
  return Widgets::AddVerticalList(panel, std::move(name), Place::Fill(bars), padding, Theme::Gap + 4);
}

}  // namespace kestrapine
