/*
 * Exercises the scrolling lists, the tabs, the highlight and the spinner on a laid-out screen with
 * simulated taps. The list tests fill a list with plain numbers, so a cell's text tells which
 * record it shows. Expected positions are in pixels at half the layout's scale, with y growing
 * upwards, and animations are given enough time to end before they are checked.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "engine/ui/ScrollView.h"
#include "game/ui/HighlightImage.h"
#include "game/ui/LoadingSpinner.h"
#include "game/ui/TabButtonList.h"
#include "game/ui/Widgets.h"
#include "tests/game/ui/SceneFixture.h"

namespace kestrapine {
namespace {

using testing::ElementsAre;

// Showing a record means writing the inherited Data into the label, so label and Data agree after
// each UpdateUI.
class NumberCell : public ListItemRenderer<int> {
 public:
  Ref<Label> label;

  void UpdateUI() override { label->SetText(std::to_string(Data)); }
};

using NumberList = ListUI<NumberCell, int>;

class ListTest : public SceneFixture {
 protected:
  /// Of cells 200 units square.
  NumberList& AddList(Axis axis) {
    // Both functions take the same arguments, so the one chosen here can be called below for
    // either axis.
    const auto add = axis == Vertical ? Widgets::AddVerticalList : Widgets::AddHorizontalList;
    Node& area = UiRect::AddChild(*screen, "area", Place::Fill(), [add](Node& node) {
      ScrollView& view = add(node, "list", Place::Fill(), Insets::All(40), 20);
      // The list gets this one cell as its pattern. Its label must be set before the list is added
      // to the same content.
      Button& button = Widgets::AddButton(*view.content, "cell", Place::Sized(200, 200), "");
      button.GetNode().Add<NumberCell>().label = Widgets::CaptionOf(button);
      view.content->Add<NumberList>().scrollRect = view;
    });
    return *area.GetInSubtree<NumberList>();
  }

  static std::vector<int> Numbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
  }
};

TEST_F(ListTest, CellsAreRecycledAndReportTheRecordTheyShowNow) {
  NumberList& list = AddList(Vertical);
  std::vector<int> clicked;
  list.onClickItem.Connect(&list, [&clicked](NumberCell& cell) { clicked.push_back(cell.Data); });
  list.ShowList({1, 2, 3, 4});
  // Counted with four cells in use. Showing two records afterwards must leave the number
  // unchanged, so spare cells are kept and not destroyed.
  const int nodes = Node::Count();
  list.ShowList({7, 8});
  Step();
  EXPECT_EQ(Node::Count(), nodes);
  EXPECT_THAT(list.GetDataList(), ElementsAre(7, 8));
  // The cell that showed 3 is spare now, and the search must not find it.
  EXPECT_FALSE(list.FindItem([](NumberCell& cell) { return cell.label->Text() == "3"; }));

  Tap(CenterOf(*list.FindItem([](NumberCell& cell) { return cell.label->Text() == "8"; })));
  list.ShowList({5, 6, 7, 8, 9});
  Step();
  // Cells 1 and 4 now show 6 and 9. A click has to report these and not what the cells showed when
  // they were made.
  Tap(CenterOf(*list.GetList()[1]));
  Tap(CenterOf(*list.GetList()[4]));
  EXPECT_THAT(clicked, ElementsAre(8, 6, 9));

  list.Show(false);
  // Showing even an empty list makes a hidden list active again.
  list.ShowList({});
  EXPECT_TRUE(list.GetNode().IsActive());
  EXPECT_TRUE(list.GetList().empty());
}

TEST_F(ListTest, ScrollsToACellWithoutLeavingAGap) {
  NumberList& row = AddList(Horizontal);
  row.ShowList(Numbers(20));
  row.SnapTo(*row.GetList()[5]);
  Wait(0.15);
  // The cell's centre stops at the inset of 40 plus half of 200, which is 140 units or 70 pixels
  // from the left edge.
  EXPECT_NEAR(CenterOf(*row.GetList()[5]).x, 70, 0.1);
  row.SnapTo(*row.GetList()[18]);
  Wait(0.15);
  // Cell 18 cannot reach the left edge without a gap after the last cell. The row stops with cell
  // 19 against the right inset, at 540 - 70 = 470.
  EXPECT_NEAR(CenterOf(*row.GetList()[19]).x, 470, 0.1);

  NumberList& column = AddList(Vertical);
  column.ShowList(Numbers(20));
  bool arrived = false;
  column.CenterToItem(*column.GetList()[10], {&column, [&arrived] { arrived = true; }});
  Wait(0.25);
  EXPECT_TRUE(arrived);
  // Half of the screen's height of 960 pixels.
  EXPECT_NEAR(CenterOf(*column.GetList()[10]).y, 480, 0.1);
  column.SnapToBottom();
  Wait(0.15);
  EXPECT_NEAR(CenterOf(*column.GetList()[19]).y, 70, 0.1);
  column.ShowList(Numbers(20));
  Step();
  // Filling the list again also takes it back from the bottom to the top, where the first cell
  // lies at 960 - 70 = 890.
  EXPECT_NEAR(CenterOf(*column.GetList()[0]).y, 890, 0.1);
}

TEST_F(ListTest, ATapSelectsOneTab) {
  Node& strip = Widgets::AddRow(*screen, "tabs", Place::Top(Theme::PillHeight));
  UiRect::AddChild(strip, "tab", Place::Flexible(), TabButton::BuildPill<>);
  auto& list = strip.Add<TabButtonList>();
  std::vector<std::string> clicked;
  list.onClickItem.Connect(&list, [&clicked](TabButton& tab) { clicked.push_back(tab.nameText->Text()); });
  list.ShowList({{0, "Items"}, {1, "Placed"}});
  // Selecting from code is not reported as a click: the list of clicks below holds only taps.
  list.Select(0);
  Step();

  const std::vector<TabButton*> tabs = list.GetList();
  Tap(CenterOf(*tabs[1]));
  // A tap on the tab already selected is reported again.
  Tap(CenterOf(*tabs[1]));
  // From here on taps neither select nor report, so the second tab stays selected.
  list.interatable = false;
  Tap(CenterOf(*tabs[0]));
  EXPECT_THAT(clicked, ElementsAre("Placed", "Placed"));
  EXPECT_FALSE(tabs[0]->IsSelected());
  EXPECT_TRUE(tabs[1]->IsSelected());
  EXPECT_EQ(tabs[0]->nameText->color, Theme::Ink);
  EXPECT_EQ(tabs[1]->nameText->color, Theme::White);
}

TEST_F(ListTest, AHighlightPulsesAndAlwaysEndsInvisible) {
  Ref<HighlightImage> highlight;
  screen->AddChild("cell", [&highlight](Node& node) {
    highlight = node.Add<HighlightImage>();
    highlight->image = Widgets::AddPlate(node, "glow", Place::Fill(), Theme::Gold);
    highlight->addtionalObject = node.AddChild("hand");
  });
  highlight->Highlight(2);
  // Halfway through the second of two pulses the glow is at its peak. At 2.1 seconds both are
  // over.
  Wait(1.5);
  EXPECT_NEAR(highlight->image->color.a, 1, 0.1);
  Wait(0.6);
  EXPECT_FALSE(highlight->IsPlaying());
  EXPECT_EQ(highlight->image->color.a, 0);

  highlight->Highlight(Tween::Forever);
  Wait(0.3);
  // Stopping an endless highlight midway must still clear the glow and hide the extra object, or
  // both would be there when the node comes back.
  highlight->GetNode().SetActive(false);
  Step();
  EXPECT_EQ(highlight->image->color.a, 0);
  EXPECT_FALSE(highlight->addtionalObject->IsActive());
}

TEST_F(ListTest, TheSpinnerCatchesUpAfterALongFrame) {
  const Node& spinner = LoadingSpinner::Build(*screen, 100, Theme::Teal).GetNode();
  // One frame of 0.21 seconds has to turn the spinner a full quarter, from 360 down to 270
  // degrees, and not by a single small step.
  engine.Step(0.21);
  EXPECT_NEAR(spinner.LocalEulerAngles().z, 270, 0.01);
}

}  // namespace
}  // namespace kestrapine
