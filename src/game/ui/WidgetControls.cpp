/*
 * Builds the controls in two steps: a plate with its icon and caption is laid out first, and the
 * finished node is then turned into a button or a toggle. `MakeControl` is the shared second step,
 * which finds or adds something for the pointer to hit, widens it for fingers and adds the click
 * sound. A text field is put together by itself, as a masked window holding a placeholder, the
 * typed text and a caret.
 */
#include <algorithm>

#include "engine/ui/Mask.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/ToggleGroup.h"
#include "game/audio/PlayClickFx.h"
#include "game/ui/ToggleLook.h"
#include "game/ui/Widgets.h"

namespace kestrapine::Widgets {
namespace {

// The lip is no node of its own: `AddButtonFace` draws it as the face's shadow, offset by
// `LipDepth`.
struct ButtonColors {
  Color face;
  Color lip;
  Color caption;
};

/// In the order of `ButtonKind`.
constexpr std::array<ButtonColors, 3> ButtonPalette{{{Theme::Coral, Color::Hex(0xDB4F43), Theme::White},
                                                     {Theme::Sand, Color::Hex(0xD9CDB6), Theme::Ink},
                                                     {Theme::Teal, Color::Hex(0x21998D), Theme::White}}};

constexpr float LipDepth = 8;
constexpr Insets CaptionPadding = Insets::Sides(32, 20);
constexpr TextStyle CaptionStyle{.size = 40, .lineHeight = 1.2f};
constexpr float CaptionIconSize = 48;
constexpr float CaptionIconGap = 12;
/// Of a round button, on each side of its icon.
constexpr float IconMargin = 0.23f;

constexpr float FieldOutline = 4;
constexpr float CaretWidth = 4;

/// What a small control needs around it to be as large as a finger.
float MarginForFinger(const Place& place) {
  // The side that falls shortest decides for both. If `TouchTarget` were 100, a control of 60 by
  // 80 would lack 20 and 10 on each side and get 20. A side that stretches with its parent or has
  // size 0 has no known length here and is passed over, and starting from 0 keeps the margin of a
  // large control from going negative.
  float margin = 0;
  for (const Axis axis : {Horizontal, Vertical}) {
    const bool isFixed = place.anchorMin[axis] == place.anchorMax[axis] && place.sizeDelta[axis] > 0;
    if (isFixed) margin = std::max(margin, (Theme::TouchTarget - place.sizeDelta[axis]) / 2);
  }
  return margin;
}

template <class T>
T& MakeControl(Node& node, SfxClip sound) {
  UiRect& rect = UiRect::Of(node);
  // It sinks about its middle, wherever it is anchored; one that grows with its content keeps its pivot.
  const Place place = rect.GetPlace();
  if (!glm::any(place.fits)) rect.SetPlace(place.Pivoted(PointOf(Align::Center)));

  Drawable* target = node.Get<Drawable>();
  // A node that draws nothing gets a clear image, since it is a `Drawable` that takes the pointer.
  if (!target) target = &node.Add<Image>(Color::Clear());
  target->takesPointer = true;
  target->pointerMargin = MarginForFinger(place);

  T& control = node.Add<T>();
  control.pressedNode = control.paledNode = node;
  node.Add<PlayClickFx>(sound).showAnimation = false;
  return control;
}

Node& AddFace(Node& parent, std::string name, const Place& place, Color color, const Shadow& shadow = {}) {
  Image& face = AddPlate(parent, std::move(name), place, color, Corners::Round);
  face.shadow = shadow;
  return face.GetNode();
}

}  // namespace

Button& MakeButton(Node& node) {
  return MakeControl<Button>(node, SfxClip::Click_01);
}

Toggle& MakeToggle(Node& node) {
  auto& toggle = MakeControl<Toggle>(node, SfxClip::Click_02);
  // The group is looked up once, here, so the node must already hang below it.
  toggle.group = node.GetInParents<ToggleGroup>();
  return toggle;
}

Button& AddButton(Node& parent, std::string name, const Place& place, const std::string& key, ButtonKind kind,
                  std::string glyph) {
  // The face already has an image, so `MakeControl` takes that as its target and adds no clear
  // one.
  return MakeButton(AddButtonFace(parent, std::move(name), place, key, kind, std::move(glyph)));
}

Node& AddButtonFace(Node& parent, std::string name, const Place& place, const std::string& key,
                    ButtonKind kind, std::string glyph) {
  // The kind is the index into the palette, and `at` throws for one past its end, so a new
  // `ButtonKind` needs its entry at the same position.
  const ButtonColors& colors = ButtonPalette.at(static_cast<std::size_t>(kind));
  Node& face = AddFace(parent, std::move(name), place, colors.face, {colors.lip, {0, -LipDepth}});
  MakeRow(face, CaptionPadding, CaptionIconGap);
  // Added before the caption, so that it comes first in the row. Without a glyph there is no icon
  // node for `IconOf` to find.
  if (!glyph.empty()) AddIcon(face, "icon", Place::Width(CaptionIconSize), std::move(glyph), colors.caption);
  AddText(face, "caption", Place().FitWidth(), key, CaptionStyle.Colored(colors.caption));
  return face;
}

Button& AddIconButton(Node& parent, std::string name, const Place& place, std::string glyph, Color iconColor,
                      Color color) {
  Node& face = AddFace(parent, std::move(name), place, color, Theme::FloatShadow);
  // The icon spans 0.23 to 0.77 of each side, so a disc of 100 has an icon of 54.
  AddIcon(face, "icon", Place::Share(Vec2(IconMargin), Vec2(1 - IconMargin)), std::move(glyph), iconColor);
  return MakeButton(face);
}

Label& CaptionOf(const Component& control) {
  // Inactive nodes are searched too, so this also works on a control that is hidden or still being
  // built off stage.
  return *Ref(control.GetNode().GetInSubtree<Label>(Node::Search::InactiveToo));
}

Icon& IconOf(const Component& control) {
  return *Ref(control.GetNode().GetInSubtree<Icon>(Node::Search::InactiveToo));
}

Toggle& AddChip(Node& parent, std::string name, const Place& place, const std::string& key) {
  Node& face = MakeRow(AddFace(parent, std::move(name), place, Theme::Sand), Insets::Sides(Theme::Gap));
  Label& caption = AddText(face, "caption", Place().FitWidth(), key,
                           CaptionStyle.Sized(Theme::Body.size).Colored(Theme::Ink));
  Toggle& toggle = MakeToggle(face);
  // `ToggleLook` reads the `Toggle` of its own node, so it goes on the same node and after
  // `MakeToggle`.
  face.Add<ToggleLook>().tints = {{face.Get<Image>(), Theme::Sand, Theme::Teal},
                                  {caption, Theme::Ink, Theme::White}};
  return toggle;
}

TextInput& AddTextField(Node& parent, std::string name, const Place& place,
                        const std::string& placeholderKey) {
  Node& field = AddFace(parent, std::move(name), place, Theme::White);
  // A plate lets the pointer through, so the field has to take it. This comes before the outline
  // is added, while the node has only one image.
  field.Get<Image>()->takesPointer = true;
  field.Add<Image>(Theme::Sand, Corners::Round).outline = FieldOutline;
  Node& window = AddArea(field, "window", Place::Fill().InsetX(Theme::Margin));
  // The mask reaches one caret width past the window on both sides, so that a caret at the very
  // edge of the text is not cut off.
  window.Add<Mask>().overhang = Insets::Sides(CaretWidth);

  const TextStyle style = Theme::Body.Aligned(Align::Left).OneLine();
  Label& placeholder =
      AddText(window, "placeholder", Place::Fill(), placeholderKey, style.Colored(Theme::Muted));
  // What the player types has no key, so this is a plain label, while the placeholder above
  // follows the language.
  Label& label = AddLabel(window, "text", Place::Fill(), "", style.ShrinkingTo(1));
  label.isScrolled = true;
  // As high as one line of text: a size of 40 with a line height of 1.2 would give 48. The caret
  // is a child of the label and so is placed relative to it.
  const Place caretPlace = Place::At(Align::Left, {CaretWidth, style.size * style.lineHeight});
  Node& caret = AddFace(label.GetNode(), "caret", caretPlace, Theme::Teal);

  auto& input = field.Add<TextInput>();
  input.label = label;
  input.placeholder = placeholder;
  input.caret = caret;
  input.paledNode = field;
  return input;
}

}  // namespace kestrapine::Widgets
