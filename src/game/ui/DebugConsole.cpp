/*
 * Lays a log viewer over the game. Install hangs one canvas under the persistent root, and Build
 * gives it the tab and a hidden panel. While the panel is open, OnFrame compares the number of
 * logged lines with shownCount and calls ShowLog when they differ, which refills a recycled list
 * of labels.
 */
#include "game/ui/DebugConsole.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/ListUI.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr const char* NodeName = "DebugConsole";
constexpr int SortOrder = 1000;
constexpr std::ptrdiff_t MaxLines = 100;
constexpr float MaxLineHeight = 240;
constexpr TextStyle LineStyle = Theme::Caption.Aligned(Align::TopLeft).ShrinkingTo(1).WithEllipsis();

// Serves only to notice that something was logged; it is never used as an index into the lines.
int LoggedCount() {
  return Log::Count(Log::Level::Info) + Log::Count(Log::Level::Warning) + Log::Count(Log::Level::Error);
}

Color ColorOf(Log::Level level) {
  if (level == Log::Level::Error) return Theme::Coral;
  return level == Log::Level::Warning ? Theme::Gold : Theme::White;
}

}  // namespace

class LogLineCell : public ListItemRenderer<Log::Line> {
 public:
  void UpdateUI() override {
    Label& label = *GetNode().Get<Label>();
    label.SetText(Data.text);
    label.color = ColorOf(Data.level);
  }
};

class LogLineList : public ListUI<LogLineCell, Log::Line> {};

void DebugConsole::Install() {
  Node& root = Scenes::PersistentRoot();
  // The search by name makes a second call add nothing.
  if (Application::IsDebug() && !root.Find(NodeName)) root.AddChild(NodeName, Build);
}

void DebugConsole::OnFrame() {
  // Also done while the panel is closed, so the tab itself tells of an error. The colour is not
  // set back.
  if (Log::Count(Log::Level::Error) > 0) tabIcon->color = Theme::Coral;
  // A closed panel costs no refills; the first frame after opening catches up.
  if (panel->IsActive() && shownCount != LoggedCount()) ShowLog();
}

void DebugConsole::Build(Node& node) {
  Widgets::MakeCanvas(node, SortOrder);
  auto& console = node.Add<DebugConsole>();
  Node& area = Widgets::AddSafeArea(node);
  Button& tab = Widgets::AddIconButton(area, "consoleButton", Place::At(Align::Left, {64, 64}, {-12, 0}),
                                       "terminal", Theme::White, Theme::Dim);
  tab.onClick.Connect(&console, [&console] { console.panel->SetActive(true); });
  console.tabIcon = Widgets::IconOf(tab);
  console.BuildPanel(area);
}

void DebugConsole::BuildPanel(Node& parent) {
  panel = Widgets::AddArea(parent, "panel");
  panel->SetActive(false);
  Widgets::AddBackdrop(*panel, "backdrop", Theme::Dim.WithAlpha(0.95f));

  ScrollView& view =
      Widgets::AddVerticalList(*panel, "log", Place::Fill({.top = 168}), Insets::All(Theme::Gap), 8);
  // The cell has to be in the content before the list is added, because CellPool gathers its cells
  // when it is created.
  Widgets::AddLabel(*view.content, "line", Place::Height(0).FitHeight(MaxLineHeight), "", LineStyle)
      .GetNode()
      .Add<LogLineCell>();
  lines = view.content->Add<LogLineList>();
  lines->scrollRect = view;
  // ShowLog decides about the scroll position itself, so a refill must not move the list back to
  // its start.
  lines->ResetAnchoredPosition = false;

  Widgets::AddIconButton(*panel, "hideConsoleButton",
                         Place::At(Align::TopRight, Theme::RoundButton, Vec2(Theme::Gap)), "close")
      .onClick.Connect(this, [this] { panel->SetActive(false); });
}

void DebugConsole::ShowLog() {
  ScrollView& view = *lines->scrollRect;
  // Measured before the refill changes MaxOffset. With a maximum of 500, an offset of 499 still
  // counts as the end, while a reader further up is left in place.
  const bool followsEnd = view.Offset() >= view.MaxOffset() - 1;
  // Taken before the lines are read, so a line logged in the meantime brings another refill.
  shownCount = LoggedCount();
  const std::vector<Log::Line> recent = Log::Recent();
  // Of 250 lines the last 100 are shown; with fewer than MaxLines the minimum keeps the start
  // inside the vector.
  lines->ShowList({recent.end() - std::min(std::ssize(recent), MaxLines), recent.end()});
  // MaxOffset takes in the new lines only after the layout has run.
  Canvases::UpdateLayout();
  if (followsEnd) view.SetOffset(view.MaxOffset());
}

}  // namespace kestrapine
