/*
 * Builds the themed parts from a few layers: `AddArea` makes a placed child, `AddPlate` gives it
 * an image, and `AddSurface` adds a shadow and stops the pointer. Layout is a separate step, put
 * on a finished node by `MakeStack` or `MakeGrid`, so any part can be made to arrange its
 * children. Lists join the two: `AddScrollView` makes the masked viewport and a bare content node,
 * and the caller gives that content its layout. Functions return the piece a screen goes on to
 * fill or change, which for badges, prices and bars is an inner node.
 */
#include "game/ui/Widgets.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScreenCover.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/StackLayout.h"
#include "game/text/LocaleText.h"

namespace kestrapine::Widgets {
namespace {

/// Deeper than any system bar.
constexpr float SheetSkirt = 240;
constexpr float DialogSpacing = 32;
constexpr float BadgeSize = 52;
constexpr float BadgeOverhang = 10;
constexpr float BadgePadding = 16;

// Returns the node it was given, so that making a node and laying it out can be one expression.
Node& MakeStack(Node& node, Axis direction, Insets padding, float spacing, Align alignment) {
  auto& stack = node.Add<StackLayout>(direction, spacing);
  stack.padding = padding;
  stack.alignment = alignment;
  return node;
}

void MakeGrid(Node& node, int columns, float cellHeight, Insets padding, float spacing) {
  // The cell width of 0 leaves the width to the columns, which share the grid equally; only the
  // height is fixed.
  auto& grid = node.Add<GridLayout>(Vec2(0, cellHeight), Vec2(spacing));
  grid.columns = columns;
  grid.padding = padding;
}

// Differs from `AddPlate` in its shadow and in stopping the pointer, which it does even with a
// clear colour.
Node& AddSurface(Node& parent, std::string name, const Place& place, Color color, Corners corners,
                 const Shadow& shadow) {
  Image& surface = AddPlate(parent, std::move(name), place, color, corners);
  surface.shadow = shadow;
  surface.takesPointer = true;
  return surface.GetNode();
}

ScrollView& AddScrollView(Node& parent, std::string name, const Place& place, Axis axis) {
  // Clear but solid to the pointer, so a drag that starts in a gap between cells still lands on
  // the viewport.
  Node& viewport = AddSurface(parent, std::move(name), place, Color::Clear(), {}, {});
  viewport.Add<Mask>();
  const bool isVertical = axis == Vertical;
  // Pinned to the edge where scrolling starts, with a length of 0 that grows to fit the cells. It
  // has no layout yet, so each list function must add one.
  Node& content =
      AddArea(viewport, "content", isVertical ? Place::Top(0).FitHeight() : Place::Left(0).FitWidth());
  auto& view = viewport.Add<ScrollView>(isVertical ? ScrollView::Direction::Vertical
                                                   : ScrollView::Direction::Horizontal);
  view.content = content;
  return view;
}

}  // namespace

Canvas& MakeCanvas(Node& node, int sortOrder) {
  Theme::InstallFonts();
  node.layer = Layers::Interface;
  UiRect::Of(node);
  return node.Add<Canvas>(sortOrder);
}

Node& AddSafeArea(Node& parent, std::string name) {
  return AddArea(parent, std::move(name)).Add<SafeArea>().GetNode();
}

Image& AddBackdrop(Node& parent, std::string name, Color color) {
  // `OutsideLayout` keeps the backdrop from taking up a slot when the parent is a row or a column.
  Node& backdrop = AddSurface(parent, std::move(name), Place::Fill().OutsideLayout(), color, {}, {});
  backdrop.Add<ScreenCover>();
  return *backdrop.Get<Image>();
}

Node& AddArea(Node& parent, std::string name, const Place& place) {
  return UiRect::AddChild(parent, std::move(name), place);
}

Node& AddRow(Node& parent, std::string name, const Place& place, float spacing, Align alignment) {
  return MakeRow(AddArea(parent, std::move(name), place), {}, spacing, alignment);
}

Node& AddColumn(Node& parent, std::string name, const Place& place, float spacing, Align alignment) {
  return MakeColumn(AddArea(parent, std::move(name), place), {}, spacing, alignment);
}

Node& AddGrid(Node& parent, std::string name, const Place& place, int columns, float cellHeight,
              float spacing) {
  // `FitHeight` lets the rows set the height. Seven children in 3 columns make 3 rows, which with
  // cells of 100 and a spacing of 20 come to 340.
  Node& grid = AddArea(parent, std::move(name), place.FitHeight());
  MakeGrid(grid, columns, cellHeight, {}, spacing);
  return grid;
}

Node& MakeRow(Node& node, Insets padding, float spacing, Align alignment) {
  return MakeStack(node, Horizontal, padding, spacing, alignment);
}

Node& MakeColumn(Node& node, Insets padding, float spacing, Align alignment) {
  return MakeStack(node, Vertical, padding, spacing, alignment);
}

void AddSpacer(Node& stack) {
  AddArea(stack, "spacer", Place::Flexible());
}

Image& AddPlate(Node& parent, std::string name, const Place& place, Color color, Corners corners) {
  return AddArea(parent, std::move(name), place).Add<Image>(color, corners);
}

Node& AddCard(Node& parent, std::string name, const Place& place) {
  return AddSurface(parent, std::move(name), place, Theme::White, Theme::CardRadius, Theme::CardShadow);
}

Node& AddPill(Node& parent, std::string name, const Place& place) {
  return AddSurface(parent, std::move(name), place, Theme::White, Corners::Round, Theme::FloatShadow);
}

Node& AddSheet(Node& parent, std::string name, float height, Color color) {
  Node& sheet = AddArea(parent, std::move(name), Place::Bottom(height));
  // The colour is a child that reaches `SheetSkirt` below the sheet, so the sheet itself keeps its
  // height and content is placed against its true edge: a sheet of 300 has a surface of 540. It
  // stays outside the layout, so the sheet can still be made a column, and only its top corners
  // are rounded.
  AddSurface(sheet, "surface", Place::Fill({.bottom = -SheetSkirt}).OutsideLayout(), color,
             {Theme::SheetRadius, 0}, Theme::SheetShadow);
  return sheet;
}

Node& AddDialog(Node& parent, std::string name, float width) {
  Node& dialog = AddSurface(parent, std::move(name), Place::Width(width).FitHeight(), Theme::Cream,
                            Theme::SheetRadius, Theme::FloatShadow);
  // The height fits the column, so a dialog grows as children are added and needs no height from
  // its caller.
  return MakeColumn(dialog, Insets::All(Theme::DialogPadding), DialogSpacing);
}

Label& AddLabel(Node& parent, std::string name, const Place& place, std::string text,
                const TextStyle& style) {
  return AddArea(parent, std::move(name), place).Add<Label>(std::move(text), style);
}

Label& AddText(Node& parent, std::string name, const Place& place, const std::string& key,
               const TextStyle& style) {
  Label& label = AddLabel(parent, std::move(name), place, "", style);
  // Without a key there is no `LocaleText`, so nothing but the caller sets the text.
  if (!key.empty()) label.GetNode().Add<LocaleText>(key);
  return label;
}

Icon& AddIcon(Node& parent, std::string name, const Place& place, std::string glyph, Color color) {
  return AddArea(parent, std::move(name), place).Add<Icon>(std::move(glyph), color);
}

Image& AddPicture(Node& parent, std::string name, const Place& place, const std::string& resource) {
  Image& picture = AddPlate(parent, std::move(name), place, Color::White(), {});
  // `needsTexture` keeps a picture that has no texture from showing as a plain white rectangle.
  // White as the colour leaves the texture's own colours as they are.
  picture.keepAspect = picture.needsTexture = true;
  if (!resource.empty()) picture.LoadTexture(resource);
  return picture;
}

Label& AddBadge(Node& parent, std::string name, Align corner, Color color) {
  // The negative offset lets the badge hang 10 over the corner, and `OutsideLayout` keeps it there
  // when the parent arranges its children.
  const Place place = Place::At(corner, Vec2(BadgeSize), Vec2(-BadgeOverhang)).FitWidth().OutsideLayout();
  Node& badge = AddPlate(parent, std::move(name), place, color, Corners::Round).GetNode();
  // A column is as wide as its widest child. The strut is 52 - 2 * 16 = 20, which with the padding
  // gives 52, the badge's height, so a narrow digit sits in a circle and a longer text stretches
  // it to a pill. The spacing of 0 keeps the strut, which has no height, from pushing the text
  // down.
  MakeColumn(badge, Insets::Sides(BadgePadding), 0);
  // Keeps the badge a circle round a narrow digit.
  AddArea(badge, "strut", Place::Width(BadgeSize - 2 * BadgePadding));
  return AddLabel(badge, "text", Place::Height(BadgeSize).FitWidth(), "",
                  Theme::Caption.Colored(Theme::White).OneLine());
}

Label& AddGemPrice(Node& parent, std::string name, const Place& place, const TextStyle& style,
                   Color gemColor) {
  // Gap and gem scale with the text: a size of 40 gives a gap of 10 and a gem 44 wide. The style's
  // alignment goes to the row, because the amount is only as wide as its text and has no room to
  // align in.
  Node& row = AddRow(parent, std::move(name), place, style.size / 4, style.align);
  AddIcon(row, "gem", Place::Width(style.size * 1.1f), Theme::GemGlyph, gemColor);
  return AddLabel(row, "amount", Place().FitWidth(), "", style.OneLine().Aligned(Align::Center));
}

Image& AddProgressBar(Node& parent, std::string name, const Place& place, Color color) {
  Node& track = AddPlate(parent, std::move(name), place, Theme::Sand, Corners::Round).GetNode();
  // The bar has the full size of the track throughout; progress changes how much of it is filled,
  // not its place.
  Image& bar = AddPlate(track, "bar", Place::Fill(), color, Corners::Round);
  bar.fillAmount = 0;
  return bar;
}

ScrollView& AddVerticalList(Node& parent, std::string name, const Place& place, Insets padding,
                            float spacing) {
  ScrollView& view = AddScrollView(parent, std::move(name), place, Vertical);
  MakeColumn(*view.content, padding, spacing);
  return view;
}

ScrollView& AddHorizontalList(Node& parent, std::string name, const Place& place, Insets padding,
                              float spacing) {
  ScrollView& view = AddScrollView(parent, std::move(name), place, Horizontal);
  // `MakeRow` centres by default; `Left` starts the cells at the edge the content is pinned to.
  MakeRow(*view.content, padding, spacing, Align::Left);
  return view;
}

ScrollView& AddGridList(Node& parent, std::string name, const Place& place, int columns, float cellHeight,
                        Insets padding, float spacing) {
  ScrollView& view = AddScrollView(parent, std::move(name), place, Vertical);
  // The grid goes on the content, not the viewport, so more rows lengthen what is scrolled and the
  // visible window keeps its size.
  MakeGrid(*view.content, columns, cellHeight, padding, spacing);
  return view;
}

}  // namespace kestrapine::Widgets
