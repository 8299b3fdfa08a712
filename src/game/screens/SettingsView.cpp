/*
 * Lays out the settings dialog as one column: title, option tiles, graphics, languages, cloud,
 * services and small print. `Build` adds the `SettingsPopup` component first, and the section
 * builders then store their controls in its public fields. The popup's `OnCreated` dereferences
 * those fields, so all of them have to be filled before it runs. This code gives the controls
 * their look and place but no behaviour. In the two choice groups the order of the chips carries
 * meaning, because the popup knows a choice by its position.
 */
#include "game/screens/SettingsView.h"

#include "engine/ui/StackLayout.h"
#include "engine/ui/ToggleGroup.h"
#include "game/screens/SettingsPopup.h"
#include "game/text/Locale.h"
#include "game/ui/DialogFrame.h"
#include "game/ui/ToggleLook.h"
#include "game/ui/Widgets.h"

namespace kestrapine::SettingsView {
namespace {

using namespace Widgets;

constexpr float CardWidth = 1008;
constexpr Insets CardPadding{40, 44, 40, 20};
constexpr float SectionGap = 26;
constexpr float CellGap = 16;
constexpr float HeadingHeight = 44;
constexpr float TileHeight = 164;
constexpr float TileIconSize = 68;
constexpr float ActionHeight = 108;
constexpr int LanguageColumns = 5;
// Captions are translated and differ in length, so a long one may shrink to 0.7 of its size to fit
// the tile.
constexpr TextStyle TileCaption = Theme::Caption.Colored(Theme::Ink).ShrinkingTo(0.7f);

// Gives the tile builders the two parts they go on to change: the card, which becomes a toggle or
// button, and the caption, whose colour may follow the state. It holds references and owns neither
// part.
struct Tile {
  Node& node;
  Label& caption;
};

Icon& AddTileIcon(Node& tile, const char* name, const char* glyph, Color color) {
  // The offset of 20 and the icon's 68 use 88 of the tile's 164. The 76 left over hold the
  // caption's 68 and its margin of 6, so a change to one of these numbers has to be weighed
  // against the others.
  return AddIcon(tile, name, Place::At(Align::Top, Vec2(TileIconSize), {0, 20}), glyph, color);
}

Tile AddTile(Node& row, const char* name, const char* key) {
  // Flexible places let the tiles of a row share its width, so a row takes any number of tiles
  // without a width set here.
  Node& node = AddCard(row, name, Place::Flexible());
  return {node, AddText(node, "caption", Place::Bottom(68, 6).InsetX(10), key, TileCaption)};
}

/// Teal while it is on; while it is off, pale and with its icon struck out.
Toggle& AddOptionTile(Node& row, const char* name, const char* key, const char* onGlyph,
                      const char* offGlyph) {
  const Tile tile = AddTile(row, name, key);
  Toggle& toggle = MakeToggle(tile.node);
  // Both icons lie in the same place on the tile, and the toggle shows the one for its state.
  toggle.onLook = AddTileIcon(tile.node, "onIcon", onGlyph, Theme::White).GetNode();
  toggle.offLook = AddTileIcon(tile.node, "offIcon", offGlyph, Theme::Muted).GetNode();
  // The off colour comes before the on colour: the card goes from sand to teal and the caption
  // from muted to white.
  tile.node.Add<ToggleLook>().tints = {{tile.node.Get<Image>(), Theme::Sand, Theme::Teal},
                                       {tile.caption, Theme::Muted, Theme::White}};
  return toggle;
}

Button& AddServiceTile(Node& row, const char* name, const char* key, const char* glyph, Color color) {
  const Tile tile = AddTile(row, name, key);
  AddTileIcon(tile.node, "icon", glyph, color);
  return MakeButton(tile.node);
}

Node& AddSection(Node& card, const char* name, const char* key) {
  // The section starts from height 0 and grows with its content, so a second line of chips makes
  // it taller.
  Node& section = AddColumn(card, name, Place::Height(0).FitHeight(), 10);
  AddText(section, "heading", Place::Height(HeadingHeight), key,
          Theme::Small.Colored(Theme::Muted).Aligned(Align::Left).OneLine());
  return section;
}

ToggleGroup& AddChoices(Node& section, const char* name, int columns) {
  // The group sits on the grid node itself, so chips added to `GetNode()` are laid out in the grid
  // and also found when the popup walks the group's subtree.
  return AddGrid(section, name, Place::Height(0), columns, Theme::PillHeight, CellGap).Add<ToggleGroup>();
}

/// Returns its caption.
Label& AddChoice(ToggleGroup& group, std::string name, const std::string& key) {
  // The place is left at its default because the grid sets the size of its cells.
  Toggle& chip = AddChip(group.GetNode(), std::move(name), Place(), key);
  chip.GetNode().Get<StackLayout>()->padding = Insets::Sides(12);
  Label& caption = CaptionOf(chip);
  caption.style = Theme::Small.OneLine();
  return caption;
}

void AddOptions(SettingsPopup& popup, Node& card) {
  // The order of these tiles is free, since the popup wires each by its own field and not by
  // position.
  Node& row = AddRow(card, "options", Place::Height(TileHeight), CellGap);
  popup.bgmToggle = AddOptionTile(row, "bgmToggle", "ui.settings.bgm", "music_note", "music_off");
  popup.sfxSoundToggle = AddOptionTile(row, "sfxSoundToggle", "ui.settings.sfx", "volume_up", "volume_off");
  popup.vibrationToggle =
      AddOptionTile(row, "vibrationToggle", "ui.settings.vibration", "vibration", "mobile_off");
  popup.useNotificationToggle = AddOptionTile(row, "useNotificationToggle", "ui.settings.notification",
                                              "notifications", "notifications_off");
}

void AddGraphics(SettingsPopup& popup, Node& card) {
  // The order must match the values of `GraphicSetting`: the popup casts the position, so "low"
  // stands for value 0 and "veryHigh" for 3. Each name is also the chip's node name and the end of
  // its text key, as in "ui.settings.graphics.low".
  constexpr std::array Names{"low", "medium", "high", "veryHigh"};
  // As many columns as names puts the four chips on one line.
  popup.graphicsToggleGroup =
      AddChoices(AddSection(card, "graphics", "ui.settings.graphics"), "graphicsToggleGroup", Names.size());
  // Each literal becomes a `std::string` here so that the key below can be joined with `+`.
  for (const std::string name : Names)
    AddChoice(*popup.graphicsToggleGroup, name, "ui.settings.graphics." + name);
}

void AddLanguages(SettingsPopup& popup, Node& card) {
  popup.languageToggleGroup = AddChoices(AddSection(card, "language", "ui.settings.language"),
                                         "languageToggleGroup", LanguageColumns);
  // Walks the same list that the popup indexes, so a chip's position finds its language again. A
  // sixth language would start a second line of the grid.
  for (const Language language : Locale::availableLanguage) {
    // The text is looked up in the chip's own language, not the current one, so players can find
    // theirs whatever the game is set to. That is why the key is empty and the text is set
    // directly.
    AddChoice(*popup.languageToggleGroup, std::string(Enums::Name(language)), "")
        .SetText(Locale::Get(language, "ui.settings.language.btn"));
  }
}

Button& AddAction(Node& row, const char* name, const char* key, const char* glyph) {
  Button& button = AddButton(row, name, Place::Flexible(), key, ButtonKind::Secondary, glyph);
  button.GetNode().Get<StackLayout>()->padding = Insets::Sides(Theme::Gap);
  CaptionOf(button).style = Theme::Small.OneLine();
  return button;
}

void AddCloud(SettingsPopup& popup, Node& card) {
  // The row goes inside the section that `AddSection` returns, below its heading.
  Node& row =
      AddRow(AddSection(card, "cloud", "ui.settings.cloud"), "buttons", Place::Height(ActionHeight), CellGap);
  popup.saveButton = AddAction(row, "saveButton", "ui.settings.save", "cloud_upload");
  popup.loadButton = AddAction(row, "loadButton", "ui.settings.load", "cloud_download");
  popup.importButton = AddAction(row, "importButton", "ui.settings.import", "vpn_key");
}

void AddServices(SettingsPopup& popup, Node& card) {
  AddPlate(card, "divider", Place::Height(4), Theme::Sand, Corners::Round);
  Node& row = AddRow(card, "services", Place::Height(TileHeight), CellGap);
  popup.showNoticeButton =
      AddServiceTile(row, "showNoticeButton", "ui.settings.notice", "campaign", Theme::Coral);
  popup.reviewButton = AddServiceTile(row, "reviewButton", "ui.settings.review", "star", Theme::Gold);
  // This tile and the next share one caption. Both are built, and the popup's `SetVisibleByLocale`
  // shows one of them, so four of the five tiles are seen at a time.
  popup.cafeButton = AddServiceTile(row, "cafeButton", "ui.settings.community", "local_cafe", Theme::Teal);
  popup.facebookButton = AddServiceTile(row, "facebookButton", "ui.settings.community", "forum", Theme::Teal);
  popup.bugReportButton =
      AddServiceTile(row, "bugReportButton", "ui.settings.bugReport", "bug_report", Theme::Violet);
}

Button& AddLink(Node& row, const char* name, const char* key) {
  // The links take 3 shares each and the version text 2, which keeps the version in the middle. Of
  // 800 units left after the gaps, they get 300, 200 and 300.
  Node& link = AddArea(row, name, Place::Flexible(3));
  AddText(link, "caption", Place::Fill(), key, Theme::Caption.Colored(Theme::Teal));
  return MakeButton(link);
}

void AddSmallPrint(SettingsPopup& popup, Node& card) {
  Node& row = AddRow(card, "smallPrint", Place::Height(Theme::TouchTarget), CellGap);
  popup.termsOfserviceButton = AddLink(row, "termsOfserviceButton", "ui.settings.terms");
  // Left empty here; the popup's `OnCreated` writes the version.
  popup.versionText = AddLabel(row, "versionText", Place::Flexible(2), "", Theme::Caption.OneLine());
  popup.privacyButton = AddLink(row, "privacyButton", "ui.settings.privacy");
}

}  // namespace

void Build(Node& node) {
  node.name = "SettingsPopup";
  auto& popup = node.Add<SettingsPopup>();
  Node& card = DialogFrame::BuildCard(popup, CardWidth);
  // Taken by reference, so the padding and spacing set below replace those of the shared dialog
  // frame for this card alone.
  auto& layout = *card.Get<StackLayout>();
  layout.padding = CardPadding;
  layout.spacing = SectionGap;

  AddText(card, "titleText", Place::Height(Theme::PillHeight), "ui.settings.title", Theme::Title);
  AddOptions(popup, card);
  AddGraphics(popup, card);
  AddLanguages(popup, card);
  AddCloud(popup, card);
  AddServices(popup, card);
  AddSmallPrint(popup, card);
  DialogFrame::AddCornerCloseButton(popup, card);
}

}  // namespace kestrapine::SettingsView
