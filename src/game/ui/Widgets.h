#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/ui/Theme.h"

namespace kestrapine {

class Canvas;
class ScrollView;
class TextInput;

enum class ButtonKind { Primary, Secondary, Teal };

/// The themed parts that screens are made of. Each adds a child called `name` to `parent`. A `key` is a
/// text's key, and follows the language; with an empty one the label is the caller's to fill. A `glyph`
/// is the name of a Material icon. Build off stage, so that controls are whole before their hooks run.
///
///     Node& dialog = Widgets::AddDialog(popup, "dialog");
///     titleText = Widgets::AddText(dialog, "titleText", Place::Height(80), "ui.shop.title", Theme::Title);
///     Node& buttons = Widgets::AddRow(dialog, "buttons", Place::Height(Theme::ButtonHeight));
///     okButton = Widgets::AddButton(buttons, "okButton", Place::Flexible(), "ui.btn.ok");
namespace Widgets {

/// Makes the node a canvas on the interface layer.
Canvas& MakeCanvas(Node& node, int sortOrder = 0);
/// The part of a canvas that content belongs in: clear of notches, and never wider than a tablet.
Node& AddSafeArea(Node& parent, std::string name = "safeArea");
/// Covers the whole screen, from inside a safe area too, and stops the pointer.
Image& AddBackdrop(Node& parent, std::string name, Color color = Theme::Cream);

/// An empty rectangle.
Node& AddArea(Node& parent, std::string name, const Place& place = Place::Fill());
/// A child keeps the size of its place; where that is 0 across the stack, it is stretched.
Node& AddRow(Node& parent, std::string name, const Place& place, float spacing = Theme::Gap,
             Align alignment = Align::Center);
Node& AddColumn(Node& parent, std::string name, const Place& place, float spacing = Theme::Gap,
                Align alignment = Align::Top);
/// Equal columns, as high as its rows.
Node& AddGrid(Node& parent, std::string name, const Place& place, int columns, float cellHeight,
              float spacing = Theme::Gap);
/// Makes any node, such as a card or a pill, lay out its children.
Node& MakeRow(Node& node, Insets padding, float spacing = Theme::Gap, Align alignment = Align::Center);
Node& MakeColumn(Node& node, Insets padding, float spacing = Theme::Gap, Align alignment = Align::Top);
/// Takes up the spare room of a row or a column.
void AddSpacer(Node& stack);

/// A flat patch of colour that lets the pointer through.
Image& AddPlate(Node& parent, std::string name, const Place& place, Color color,
                Corners corners = Theme::CardRadius);
/// These four stop the pointer. Cards and pills are white.
Node& AddCard(Node& parent, std::string name, const Place& place);
Node& AddPill(Node& parent, std::string name, const Place& place);
/// Along the parent's bottom edge; its colour runs on under a system bar.
Node& AddSheet(Node& parent, std::string name, float height, Color color = Theme::Cream);
/// A centred, padded column on cream, as high as its children.
Node& AddDialog(Node& parent, std::string name, float width = Theme::DialogWidth);

Label& AddLabel(Node& parent, std::string name, const Place& place, std::string text = "",
                const TextStyle& style = Theme::Body);
Label& AddText(Node& parent, std::string name, const Place& place, const std::string& key,
               const TextStyle& style = Theme::Body);
Icon& AddIcon(Node& parent, std::string name, const Place& place, std::string glyph,
              Color color = Theme::Ink);
/// Keeps its aspect, and shows nothing until it has a texture.
Image& AddPicture(Node& parent, std::string name, const Place& place, const std::string& resource = "");

/// A count or a word on a small pill that grows with it, over a corner of the parent. The label's parent
/// is the badge.
Label& AddBadge(Node& parent, std::string name, Align corner = Align::TopRight, Color color = Theme::Coral);
/// A gem and an amount, set in the place as the style aligns. The label's parent is the row.
Label& AddGemPrice(Node& parent, std::string name, const Place& place, const TextStyle& style = Theme::Small,
                   Color gemColor = Theme::Violet);
/// Returns the bar whose `fillAmount` shows the progress, 0 at first. Its parent is the track.
Image& AddProgressBar(Node& parent, std::string name, const Place& place, Color color = Theme::Teal);

/// Makes any node, such as a card, a button that sinks and clicks when it is pressed. Its pivot moves
/// to its middle, unless it fits its content.
Button& MakeButton(Node& node);
/// The same for a toggle; it joins the nearest `ToggleGroup` above it.
Toggle& MakeToggle(Node& node);
/// A pill with a darker lip, and an icon before its caption when it has a glyph.
Button& AddButton(Node& parent, std::string name, const Place& place, const std::string& key,
                  ButtonKind kind = ButtonKind::Primary, std::string glyph = "");
/// The look of that button alone, for a part of a larger control.
Node& AddButtonFace(Node& parent, std::string name, const Place& place, const std::string& key,
                    ButtonKind kind, std::string glyph = "");
/// A floating disc, usually of size `Theme::RoundButton`; with a clear colour, the bare icon.
Button& AddIconButton(Node& parent, std::string name, const Place& place, std::string glyph,
                      Color iconColor = Theme::Ink, Color color = Theme::White);
/// The first label and the first icon of a control.
Label& CaptionOf(const Component& control);
Icon& IconOf(const Component& control);

/// A pill that is teal while it is on, for tabs and choices. `CaptionOf` gives its one label.
Toggle& AddChip(Node& parent, std::string name, const Place& place, const std::string& key);
TextInput& AddTextField(Node& parent, std::string name, const Place& place,
                        const std::string& placeholderKey = "");

/// Masked viewports whose `content` lays out the cells given to it and grows with them.
ScrollView& AddVerticalList(Node& parent, std::string name, const Place& place,
                            Insets padding = Insets::Sides(Theme::Margin, Theme::Gap),
                            float spacing = Theme::Gap);
ScrollView& AddHorizontalList(Node& parent, std::string name, const Place& place,
                              Insets padding = Insets::Sides(Theme::Margin, Theme::Gap),
                              float spacing = Theme::Gap);
ScrollView& AddGridList(Node& parent, std::string name, const Place& place, int columns, float cellHeight,
                        Insets padding = Insets::Sides(Theme::Margin, Theme::Gap),
                        float spacing = Theme::Gap);

}  // namespace Widgets
}  // namespace kestrapine
