/*
 * Paints the interface's icons, each a named picture drawn on a sheet 100 units high. Tables of
 * names and glyphs drive most of them, so a new sign is usually one more row; the rock, the stars
 * and the hand are drawn from figures here. Shapes painted later cover earlier ones, so the order
 * of the fills matters throughout. Everything hangs from `PaintIcons`, which the global at the end
 * registers as one set.
 */
#include <fmt/core.h>

#include "content/pictures/Motifs.h"

namespace kestrapine::content::pictures {
namespace {

constexpr IVec2 IconPixels{128, 128};
/// Holds an emoji at the one size that its font has.
constexpr IVec2 PortraitPixels{176, 176};
constexpr int StarPixels = 64;
constexpr int HighestDifficulty = 5;

struct Portrait {
  const char* emoji;
  std::uint32_t backing;
};

// The position is the picture's name: the fox is "Icon/Profile/0". Inserting or reordering rows
// therefore changes which portrait the later names show, while adding at the end leaves them
// alone.
constexpr Portrait Portraits[] = {{"🦊", 0xFFEBD2}, {"🐱", 0xD9F0FB},    {"🐶", 0xDDF2D3},
                                  {"🐰", 0xFFDDE3},    {"🐻", 0xFFF1C2},    {"🐼", 0xCDEFE6},
                                  {"🐸", 0xFFF1C2},    {"🐧", 0xD2E8FC},    {"🐨", 0xDDF2D3},
                                  {"🦉", 0xE4DCFA}, {"🦁", 0xCDEFE6}, {"🦄", 0xE4DCFA}};

/// A picture's name and the Material icon that it shows.
struct Sign {
  // The last part of the picture's path, as in "Icon/Category/Plate".
  const char* name;
  // Must be a ligature of the icon font; any other name stops the painting with a ContentError.
  const char* icon;
};

constexpr Sign Categories[] = {{"Plate", "layers"},       {"Light", "wb_sunny"}, {"Life", "emoji_nature"},
                               {"Building", "home_work"}, {"Object", "chair"},   {"Background", "landscape"},
                               {"Effect", "auto_awesome"}};

// The rock and the plate sizes go into the same folder from `PaintStoreTabs`, so their names must
// not be used here as well.
constexpr Sign SubCategories[] = {{"Man", "man"},
                                  {"Woman", "woman"},
                                  {"Animal", "pets"},
                                  {"Tree", "park"},
                                  {"Plant", "grass"},
                                  {"Flower", "local_florist"},
                                  {"Wall", "fence"},
                                  {"Floor", "dashboard"},
                                  {"Window", "window"},
                                  {"House", "house"},
                                  {"Structure", "foundation"},
                                  {"Block", "view_in_ar"},
                                  {"Vehicle", "directions_car"},
                                  {"Furniture", "bed"},
                                  {"Toy", "smart_toy"},
                                  {"Food", "bakery_dining"},
                                  {"InteriorDeco", "filter_frames"},
                                  {"ExteriorDeco", "deck"},
                                  {"LightObject", "light"},
                                  {"Etc", "more_horiz"}};

constexpr Sign Achievements[] = {{"Level", "star"},
                                 {"Attend", "event_available"},
                                 {"HaveItem", "inventory_2"},
                                 {"HaveShopItem", "storefront"},
                                 {"CollectItems", "category"},
                                 {"SharedCount", "share"},
                                 {"CompletedDioramas", "extension"},
                                 {"ContestGiveLikes", "thumb_up"},
                                 {"ContestReceivedLikes", "favorite"},
                                 {"ContestSubmit", "upload"},
                                 {"ContestWin", "emoji_events"},
                                 {"ContestReplies", "chat_bubble"}};

constexpr std::pair<const char*, const char*> PlateSizes[] = {
    {"ExtraSmall", "XS"}, {"Small", "S"}, {"Medium", "M"}, {"Large", "L"}};

/// White, so that the interface can tint it.
void PaintGlyph(Outputs& outputs, const std::string& path, const Figure& glyph) {
  Paint(outputs, path, IconPixels, [&](Painter& painter) { painter.Fill(glyph, White); });
}

void PaintSigns(Outputs& outputs, const std::string& folder, std::span<const Sign> signs) {
  for (const Sign& sign : signs) {
    // Fitting goes by the glyph's own extent, so icons are centred and of like size however they
    // sit in their em.
    PaintGlyph(outputs, folder + sign.name, lettering::Icon(sign.icon).Fitted(Middle, {84, 84}));
  }
}

void PaintStoreTabs(Outputs& outputs) {
  const std::string subCategories = "Icon/SubCategory/";
  PaintSigns(outputs, "Icon/Category/", Categories);
  PaintSigns(outputs, subCategories, SubCategories);
  // Two shapes, each begun by an M and closed by the filling. Growing by 3 rounds their corners
  // and widens the whole from 11 to 89 across to 8 to 92.
  PaintGlyph(
      outputs, subCategories + "Rock",
      Figure::Path("M11 76 L17 42 L38 23 L60 30 L68 46 L54 57 L48 76 M60 76 L64 64 L76 56 L87 64 L89 76")
          .Grown(3));
  for (const auto& [name, letters] : PlateSizes) {
    // Grown after fitting, so the letters get the same extra unit all round whatever their scale,
    // and may take up 94 by 56.
    PaintGlyph(outputs, subCategories + name, lettering::Text(letters).Fitted(Middle, {92, 54}).Grown(1));
  }
}

void PaintPortraits(Outputs& outputs) {
  for (int index = 0; const Portrait& portrait : Portraits) {
    Paint(outputs, fmt::format("Icon/Profile/{}", index++), PortraitPixels, [&](Painter& painter) {
      painter.Fill(Figure::Circle(Middle, 49), portrait.backing);
      // Pasted at its own pixel size, whatever the sheet's units, and after the disc, which would
      // otherwise cover it.
      painter.Stamp(lettering::Emoji(portrait.emoji));
    });
  }
}

void PaintAchievements(Outputs& outputs) {
  for (const Sign& sign : Achievements) {
    Paint(outputs, fmt::format("Icon/Achievement/{}", sign.name), {192, 192}, [&](Painter& painter) {
      // The badge reaches 43 + 5 = 48 units from its middle. Its notches lie at 0.86 * 43, about
      // 37, even before growing, so gold shows all round the white disc of 36. The teal one of 33
      // then leaves a white ring 3 wide.
      painter.Fill(Figure::Star(Middle, 43, 12, 0.86f).Grown(5), Gold);
      painter.Fill(Figure::Circle(Middle, 36), White);
      painter.Fill(Figure::Circle(Middle, 33), Teal);
      painter.Fill(lettering::Icon(sign.icon).Fitted(Middle, {38, 38}), White);
    });
  }
}

/// Each picture is as wide as its stars, one square to a star.
void PaintDifficulties(Outputs& outputs) {
  for (int stars = 1; stars <= HighestDifficulty; ++stars) {
    // The height is 100 units and the width 100 for each star, so the third star is centred at
    // 250.
    Paint(outputs, fmt::format("Icon/Difficulty/{}", stars), {stars * StarPixels, StarPixels},
          [&](Painter& painter) {
            // Centred at 54 because a five-pointed star reaches less far down than up: the tip
            // ends at 54 - 48 = 6, and the lower points near 94, which leaves even margins.
            for (int i = 0; i < stars; ++i)
              painter.Fill(Figure::Star({50 + 100 * i, 54}, 43, 5, 0.46f).Grown(5), 0xFFB833);
          });
  }
}

/// The fingertip is 40 units from the left and 5 from the top.
void Hand(Painter& painter) {
  // The fourth line is the pointing finger. Its pen of 13 reaches up from y = 13 to 6.5, and the
  // outline to 4.5, so moving it moves the fingertip given above.
  const Figure parts[] = {Figure::Line("M73 48 L73 62", 11), Figure::Line("M62.5 43 L62.5 60", 11.5f),
                          Figure::Line("M51.5 40 L51.5 60", 12), Figure::Line("M40 13 L40 60", 13),
                          Figure::Line("M22 53 Q30 60 40 73", 12.5f)};
  const Figure palm = Figure::Path("M34.5 52 L78.5 52 L78.5 62 Q78.5 74 71 82 L42 82 Q33 72 33.5 60");
  constexpr float Outline = 2;

  painter.Haze(Figure::Line("M42 18 L42 60 M27 57 L46 76 L66 76 L68 52", 18), Shade, 4);
  // All the outlines go down before any white. Painting part by part would leave dark lines across
  // the places where the fingers join the palm.
  painter.Fill(palm.Grown(Outline), Slate);
  for (const Figure& part : parts) painter.Fill(part.Grown(Outline), Slate);
  for (const Figure& part : parts) painter.Fill(part, White);
  painter.Fill(palm, White);
  // Puts back short lines between the fingers and beside the thumb, which the white has just
  // covered.
  painter.Fill(Figure::Line("M46.5 38 L46.5 49 M57.3 41 L57.3 50 M68 46 L68 52 M33 52 L33 58", Outline),
               Slate);
  // Comes last to hide the palm's lower edge: the palm ends at 82, while the cuff with its outline
  // starts at 78.
  const Figure cuff = Figure::Box({39, 80}, {74, 92}, 4);
  painter.Fill(cuff.Grown(Outline), Slate);
  painter.Fill(cuff, Teal);
}

void PaintIcons(Outputs& outputs) {
  PaintStoreTabs(outputs);
  PaintPortraits(outputs);
  PaintAchievements(outputs);
  PaintDifficulties(outputs);
  Paint(outputs, "Icon/Gem", {256, 256}, Gem);
  Paint(outputs, "Hand", {256, 256}, Hand);
}

// Constructing it only files the function under its name; nothing is painted until that function
// is called with its outputs.
const PictureSet icons("icons", PaintIcons);

}  // namespace
}  // namespace kestrapine::content::pictures
