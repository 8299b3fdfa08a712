/*
 * Builds the node trees of the puzzle screen, its tutor and the drag picture, and hands the parts
 * to the fields of the components that run them. BuildScreen comes first, because BuildTutor hangs
 * its guides under the finished screen. Sizes that two parts must agree on, such as a cell, a tab
 * or the left corner, are shared constants or repeated numbers, so a change to one part can call
 * for a change to another.
 */
#include "game/puzzle/PuzzleView.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Shine.h"
#include "engine/ui/StateAnimator.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/capture/ScreenshotUI.h"
#include "game/capture/ShareButton.h"
#include "game/puzzle/PuzzleItemList.h"
#include "game/puzzle/PuzzleItemSnapHandler.h"
#include "game/puzzle/PuzzleTutor.h"
#include "game/puzzle/PuzzleUI.h"
#include "game/puzzle/SetItemTabButtonList.h"
#include "game/puzzle/SpecialItemBuyButton.h"
#include "game/puzzle/SpecialItemPanel.h"
#include "game/text/TextLocalizer.h"
#include "game/ui/Guides.h"
#include "game/ui/HighlightImage.h"
#include "game/ui/Widgets.h"

namespace kestrapine::PuzzleView {
namespace {

using namespace Widgets;

constexpr float CellSize = 224;
constexpr Insets CellPadding{Theme::Margin, Theme::Gap, Theme::Margin, 44};
constexpr float CellRowHeight = CellSize + CellPadding.top + CellPadding.bottom;
constexpr float TabRowHeight = Theme::TouchTarget;
constexpr float SheetHeadroom = 28;
// Headroom, tab row and cell row stacked without overlap. Both sheets have this height, and the
// buy buttons are placed by it as well.
constexpr float SheetHeight = SheetHeadroom + TabRowHeight + CellRowHeight;

// Shared by the back button and the tutor's highlighter, so that the two coincide.
const Place LeftCorner = Place::At(Align::TopLeft, Theme::RoundButton, Vec2(Theme::Margin));
const Place RoundButton = Place::Sized(Theme::RoundButton.x, Theme::RoundButton.y);

// Needs ui.screenshotUI to be set, since the share button is built on it. The corner column is as
// high as two round buttons and the gap between them.
void BuildTopBar(PuzzleUI& ui) {
  Node& screen = ui.GetNode();
  ui.backButton = AddIconButton(screen, "backButton", LeftCorner, "arrow_back");
  // The share button stands under the hint button while that is shown, and in the corner after.
  Node& corner =
      AddColumn(screen, "cornerButtons",
                Place::At(Align::TopRight, {Theme::RoundButton.x, 2 * Theme::RoundButton.y + Theme::Gap},
                          Vec2(Theme::Margin)));
  ui.hintButton = AddIconButton(corner, "hintButton", RoundButton, "lightbulb", Theme::Gold);
  // The badge hangs under the button, so hiding the button hides the count with it.
  ui.hintCountText = AddBadge(ui.hintButton->GetNode(), "hintCountText");
  ui.shareButton = ShareButton::Build(corner, RoundButton, *ui.screenshotUI).GetNode();

  // Centres the pill on the round buttons. With a margin of 30, buttons 120 high and a pill of 80,
  // top is 50, and both have their middle at 90.
  const float top = Theme::Margin + (Theme::RoundButton.y - Theme::PillHeight) / 2;
  Node& pill = AddPill(screen, "progressGroup", Place::At(Align::Top, {660, Theme::PillHeight}, {0, top}));
  // The pill's 660 is used up exactly: 124 + 336 + 96 for the parts, two gaps of 20 and two sides
  // of 32. A wider part needs a wider pill.
  MakeRow(pill, Insets::Sides(32), 20);
  const TextStyle figures = Theme::Body.Sized(36).OneLine();
  ui.progressGroup = pill;
  ui.countText = AddLabel(pill, "countText", Place::Width(124), "", figures);
  ui.progressBar = AddProgressBar(pill, "progressBar", Place::Sized(336, 26));
  ui.progressText = AddLabel(pill, "progressText", Place::Width(96), "", figures);

  ui.modelName = AddLabel(screen, "modelName", Place::Top(44, 156), "", Theme::Caption);
}

Image& AddCellPicture(Node& cell) {
  return AddPicture(cell, "thumnail", Place::Fill(6));
}

Image& AddCellFrame(Node& cell, const char* name, Color color) {
  Image& frame = AddPlate(cell, name, Place::Fill(), color);
  frame.outline = 10;
  return frame;
}

void BuildTab(Node& strip) {
  Toggle& chip = AddChip(strip, "tab", Place::Sized(124, Theme::PillHeight), "");
  auto& tab = chip.GetNode().Add<SetItemTabButton>();
  tab.toggle = chip;
  tab.nameText = CaptionOf(chip);
  chip.paledNode = nullptr;
  // Fills the chip but stays out of its layout, so it does not push the caption aside when
  // SetItemTabButton::UpdateUI shows it.
  tab.completedIcon =
      AddPlate(chip.GetNode(), "completedIcon", Place::Fill().OutsideLayout(), Theme::Sand, Corners::Round)
          .GetNode();
  AddIcon(*tab.completedIcon, "icon", Place::Sized(56, 56), "check", Theme::Teal);
}

void BuildTrayCell(Node& content) {
  Node& card = AddCard(content, "item", Place::Sized(CellSize, CellSize));
  MakeButton(card);
  auto& cell = card.Add<PuzzleItemListItem>();
  cell.highlighter = card.Add<HighlightImage>();
  cell.highlighter->image = AddCellFrame(card, "highlighter", Theme::Gold);
  cell.thumnail = AddCellPicture(card);
  // The shine is on the picture's node, so it belongs to the picture and not to the whole card.
  cell.uiShiny = cell.thumnail->GetNode().Add<Shine>();
  cell.countText = AddBadge(card, "countText");
  cell.setNameText = AddBadge(card, "setNameText", Align::TopLeft, Theme::Ink);
}

void BuildTray(PuzzleUI& ui) {
  Node& sheet = AddSheet(ui.GetNode(), "itemPanel", SheetHeight);
  ui.itemPanel = sheet;

  ScrollView& tabs = AddHorizontalList(sheet, "tabs", Place::Top(TabRowHeight, SheetHeadroom),
                                       Insets::Sides(Theme::Margin), 18);
  tabs.content->Add<ToggleGroup>();
  ui.setItemTabButtonList = tabs.content->Add<SetItemTabButtonList>();
  // The list component is on the content node, the parent of the tabs, and reaches the view that
  // scrolls them through this field.
  ui.setItemTabButtonList->scrollRect = tabs;
  BuildTab(*tabs.content);

  ScrollView& tray = AddHorizontalList(sheet, "tray", Place::Bottom(CellRowHeight), CellPadding, 28);
  ui.itemList = tray.content->Add<PuzzleItemList>();
  ui.itemList->scrollRect = tray;
  BuildTrayCell(*tray.content);

  // A child of the sheet and not of the tray's content, so it stays in place whatever the tray's
  // scroll position.
  ui.nextTabButton =
      AddButton(sheet, "nextTabButton", Place::At(Align::Bottom, {560, Theme::ButtonHeight}, {0, 92}),
                "ui.puzzle.nextTab", ButtonKind::Teal, "arrow_forward");
}

// The card has the size of a tray cell, which lets both lists use CellRowHeight and the same
// padding.
void BuildSpecialCell(Node& content) {
  Node& card = AddCard(content, "item", Place::Sized(CellSize, CellSize));
  MakeButton(card);
  auto& cell = card.Add<SpecialItemListItem>();
  AddPlate(card, "ground", Place::Fill(12), Theme::Lilac, Theme::PictureRadius);
  // Inset by 4 more than the ground, which leaves a lilac rim: on a card of 224 the ground is 200
  // wide and the picture 192.
  cell.thumnail = AddPicture(card, "thumnail", Place::Fill(16));
  cell.selectedIcon = AddCellFrame(card, "selectedIcon", Theme::Teal).GetNode();
  cell.countText = AddBadge(card, "countText", Align::TopRight, Theme::Violet);
  // The negative offset pushes the icon 12 past the card's corner, where a positive one would draw
  // it inwards.
  cell.replaceIcon = AddPlate(card, "replaceIcon", Place::At(Align::TopRight, {64, 64}, {-12, -12}),
                              Theme::Teal, Corners::Round)
                         .GetNode();
  AddIcon(*cell.replaceIcon, "icon", Place::Fill(10), "swap_horiz", Theme::White);
}

void BuildSpecialItemPanel(PuzzleUI& ui) {
  Node& sheet = AddSheet(ui.GetNode(), "specialItemPanel", SheetHeight);
  // Starts hidden, and PuzzleUI::ShowSpecialItemList brings it up when there is something to
  // offer.
  sheet.SetActive(false);
  auto& panel = sheet.Add<SpecialItemPanel>();
  ui.specialItemPanel = panel;
  Label& title = AddLabel(sheet, "title", Place::Top(TabRowHeight, SheetHeadroom).InsetX(Theme::Margin + 12),
                          "", Theme::Heading.Aligned(Align::Left).OneLine());

  ScrollView& list =
      AddHorizontalList(sheet, "specialItemList", Place::Bottom(CellRowHeight), CellPadding, 28);
  panel.specialItemList = list.content->Add<SpecialItemList>();
  BuildSpecialCell(*list.content);

  // Offset by the sheet's height and a margin, so the buttons float above the sheet. As its
  // children they still disappear with it.
  Node& buttons =
      AddRow(sheet, "buyPanel",
             Place::Bottom(Theme::ButtonHeight, SheetHeight + Theme::Margin).InsetX(Theme::Margin));
  panel.buyPanel = buttons;
  panel.cancelButton = AddButton(buttons, "cancelButton", Place::Flexible(), "", ButtonKind::Secondary);
  Button& buy =
      AddButton(buttons, "buyButton", Place::Flexible(2.2f), "", ButtonKind::Primary, "smart_display");
  panel.buyButton = buy.GetNode().Add<SpecialItemBuyButton>();
  panel.buyButton->priceText = CaptionOf(buy);

  auto& texts = sheet.Add<TextLocalizer>();
  // Texts and keys pair up by position, so an entry added to one list needs its partner at the
  // same place in the other. The labels are built with empty text for this reason.
  texts.uiTexts = {title, CaptionOf(*panel.cancelButton)};
  texts.keys = {"ui.puzzle.specialItems", "ui.btn.cancel"};
}

}  // namespace

PuzzleUI& BuildScreen(Node& safeArea) {
  Node& screen = AddArea(safeArea, "PuzzleUI");
  auto& ui = screen.Add<PuzzleUI>();
  ui.canvasGroup = UiGroup::Of(screen);
  // Made before the top bar, whose share button needs it. It stands beside the screen under the
  // safe area, not inside it, so a fade of the screen's group does not take it along.
  ui.screenshotUI = ScreenshotUI::Build(safeArea, {ui.canvasGroup});
  BuildTopBar(ui);
  BuildTray(ui);
  BuildSpecialItemPanel(ui);
  return ui;
}

PuzzleTutor& BuildTutor(PuzzleUI& ui) {
  Node& node = AddArea(ui.GetNode(), "PuzzleTutor");
  auto& tutor = node.Add<PuzzleTutor>();
  tutor.ui = ui;

  // The sizes of 1 are placeholders: PlayDragAnimation moves the guide to the cell and sizes the
  // piece to its goal in each round.
  tutor.snapGuide = AddArea(node, "snapGuide", Place::Sized(1, 1));
  tutor.carriedPiece = AddPicture(*tutor.snapGuide, "carriedPiece", Place::Sized(1, 1));
  Guides::AddPressingHand(*tutor.snapGuide);

  tutor.rotateGuide = AddArea(node, "rotateGuide", Place::Sized(1, 1).Moved(0, -160));
  Guides::AddSwipingHand(*tutor.rotateGuide, {420, 0});

  // The size repeats that of the chip in BuildTab. PointAt centres this area on the tab, so with
  // equal sizes it covers the tab exactly.
  tutor.subsetGuide = AddArea(node, "subsetGuide", Place::Sized(124, Theme::PillHeight));
  Guides::AddPointer(*tutor.subsetGuide);

  tutor.backButtonHighlighter = AddArea(node, "backButtonHighlighter", LeftCorner);
  Guides::AddPointer(*tutor.backButtonHighlighter);
  return tutor;
}

void BuildDragImage(PuzzleItemSnapHandler& handler, Node& canvas) {
  Node& node = AddArea(canvas, "dragRect", Place::Sized(CellSize, CellSize));
  handler.dragRect = UiRect::Of(node);
  // Reaches 8 past the picture on each side, 240 against 224, and is shifted so that it shows
  // beside the picture.
  handler.dragShadow = AddPicture(node, "dragShadow", Place::Fill(-8).Moved(6, -22));
  handler.dragShadow->color = Color::Black().WithAlpha(0.22f);
  handler.dragImage = AddPicture(node, "dragImage", Place::Fill());
  handler.uiShiny = handler.dragImage->GetNode().Add<Shine>();
}

}  // namespace kestrapine::PuzzleView
