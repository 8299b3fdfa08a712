#include "content/pictures/Motifs.h"

namespace kestrapine::content::pictures {
namespace {

constexpr IVec2 RewardPixels{384, 384};
constexpr Ink Wood{0xC98A54, 0xA5683A};
constexpr Ink DarkWood{0x7A4A2A, 0x5E371F};
constexpr Ink Silver{0xE6ECF5, 0xAAB6CC};
constexpr Ink Bronze{0xF0B183, 0xC9783F};

/// The shadow under a thing that stands, and the sparkles round it.
void Stage(Painter& painter, float halfWidth) {
  painter.Haze(Figure::Ellipse({50, 90}, {halfWidth, 4}), Shade, 2.5f);
  Sparkle(painter, {11, 24}, 6);
  Sparkle(painter, {89, 16}, 5);
  Sparkle(painter, {93, 31}, 3);
}

struct Stone {
  Vec2 center;
  float size;
  float degrees;
};

void Gems(Painter& painter, std::initializer_list<Stone> stones) {
  for (const Stone& stone : stones) painter.Place(stone.center, stone.size, Gem, stone.degrees);
}

void Present(Painter& painter, Ink paper, Ink ribbon) {
  Stage(painter, 36);
  painter.Fill(Figure::Line("M50 33 C38 8 18 20 31 30 Q38 34 50 33 C62 8 82 20 69 30 Q62 34 50 33", 6),
               ribbon);
  painter.Fill(Figure::Box({21, 44}, {79, 90}, 6), paper);
  painter.Fill(Figure::Box({43, 44}, {57, 90}), ribbon);
  painter.Fill(Figure::Box({21, 48}, {79, 56}), Shade);
  painter.Fill(Figure::Box({16, 34}, {84, 52}, 5), paper);
  painter.Fill(Figure::Box({42, 34}, {58, 52}), ribbon);
  painter.Fill(Figure::Box({43, 26}, {57, 37}, 5), ribbon);
  painter.Fill(Figure::Line("M22 39.5 L33 39.5 M27 63 L27 72", 3), Gloss);
}

void Pouch(Painter& painter) {
  Stage(painter, 32);
  painter.Fill(Figure::Ellipse({50, 31}, {21, 6}), DarkWood);
  Gems(painter, {{{40, 26}, 21, -22}, {{57, 23}, 26, 14}});
  painter.Fill(Figure::Path("M29 31 Q50 41 71 31 L62 48 L38 48").Grown(1.5f), {0xF0C38C, 0xD39A5C});
  painter.Fill(Figure::Path("M38 46 C14 60 12 90 38 90 L62 90 C88 90 86 60 62 46"), {0xEDBB80, 0xC98A4E});
  painter.Fill(Figure::Line("M34 58 Q27 65 27 74", 3), Gloss);
  painter.Fill(Figure::Line("M37 46 Q50 50 63 46 M56 49 Q55 56 52 61 M57 48 Q63 53 64 59", 4), Coral);
  Gems(painter, {{{76, 81}, 24, 18}});
}

void Chest(Painter& painter) {
  Stage(painter, 40);
  const Figure lid = Figure::Box({20, 18}, {80, 60}, 11);
  painter.Fill(lid, Gold);
  painter.Fill(Figure::Box({24, 22}, {76, 60}, 8), DarkWood);
  Gems(painter,
       {{{41, 39}, 24, -12}, {{60, 38}, 26, 16}, {{29, 50}, 23, -28}, {{71, 50}, 23, 26}, {{50, 49}, 26, 0}});
  painter.Fill(Figure::Box({16, 55}, {84, 90}, 5), Wood);
  painter.Fill(Figure::Line("M17 70 L83 70 M17 80 L83 80", 1), DarkWood.top.WithAlpha(0.5f));
  for (const float left : {23.0f, 70.0f}) painter.Fill(Figure::Box({left, 56}, {left + 7, 90}), Gold);
  painter.Fill(Figure::Box({14, 54}, {86, 62}, 3), Gold);
  painter.Fill(Figure::Box({42, 56}, {58, 74}, 5), Gold);
  painter.Fill(Figure::Circle({50, 63.5f}, 2.8f), DarkWood);
  painter.Fill(Figure::Line("M50 64 L50 69", 2.4f), DarkWood.bottom);
}

void Vault(Painter& painter) {
  Stage(painter, 42);
  constexpr Vec2 Hub{50, 46};
  painter.Fill(Figure::Box({19, 14}, {81, 88}, 9), {0x7F8DB5, 0x535D87});
  painter.Fill(Figure::Box({25, 20}, {75, 80}, 6), {0xAAB7D8, 0x8391BA});
  painter.Fill(Figure::Line("M25 30 L25 36 M25 56 L25 62", 5), Gold);
  painter.Fill(Figure::Circle(Hub, 15), Gold);
  painter.Fill(Figure::Circle(Hub, 11), 0x535D87);
  painter.Fill(Figure::Line("M50 27 L50 65 M33.5 36.5 L66.5 55.5 M33.5 55.5 L66.5 36.5", 3.6f), Gold);
  painter.Fill(Figure::Circle(Hub, 5.5f), Coral);
  Gems(painter, {{{22, 72}, 21, -14},
                 {{78, 70}, 23, 16},
                 {{15, 84}, 20, -30},
                 {{85, 84}, 20, 28},
                 {{33, 83}, 23, -10},
                 {{68, 83}, 23, 14},
                 {{50, 82}, 28, 0}});
}

void Toolbox(Painter& painter) {
  Stage(painter, 40);
  painter.Place({31, 40}, 56, Pine, -10);
  painter.Fill(Figure::Line("M64 60 L71 30", 6), Wood);
  painter.Fill(Figure::Line("M62 26 L81 30.5", 11), {0x9AA8CC, 0x667399});
  Gems(painter, {{{52, 47}, 27, 8}, {{76, 53}, 18, 24}});
  painter.Fill(Figure::Box({16, 57}, {84, 90}, 6), Teal);
  painter.Fill(Figure::Box({16, 60}, {84, 67}), Shade);
  painter.Fill(Figure::Box({13, 55}, {87, 64}, 4), Teal.top);
  painter.Fill(lettering::Icon("extension").Fitted({50, 78}, {17, 17}), White);
}

void Trophy(Painter& painter) {
  Stage(painter, 26);
  painter.Fill(Figure::Line("M30 25 C12 22 16 48 36 50 M70 25 C88 22 84 48 64 50", 5), Gold.bottom);
  painter.Fill(Figure::Path("M46 56 L54 56 Q53 70 61 77 L39 77 Q47 70 46 56"), Gold.bottom);
  painter.Fill(Figure::Path("M28 17 L72 17 C73 46 64 61 50 61 C36 61 27 46 28 17"), Gold);
  painter.Fill(Figure::Line("M28 16 L72 16", 6), 0xFFDF85);
  painter.Fill(Figure::Box({31, 76}, {69, 90}, 4), Wood);
  painter.Fill(Figure::Box({41, 80}, {59, 86}, 2), Gold);
  painter.Fill(Figure::Star({50, 38}, 10).Grown(1.5f), White);
}

void Medal(Painter& painter, const std::string& rank, Ink metal, Ink ribbon) {
  constexpr Vec2 Center{50, 41};
  painter.Fill(Figure::Path("M34 60 L22 89 L33 87 L39 96 L50 68 L61 96 L67 87 L78 89 L66 60").Grown(1.5f),
               ribbon);
  painter.Haze(Figure::Circle(Center + Vec2(0, 2), 34), Shade, 2);
  painter.Fill(Figure::Star(Center, 33, 14, 0.9f).Grown(4), metal);
  painter.Fill(Figure::Circle(Center, 28), Gloss);
  painter.Fill(Figure::Circle(Center, 25.5f), {metal.bottom * Color::Hex(0xE0E0E0), metal.bottom});
  const Figure number = lettering::Text(rank).Fitted(Center, {32, 28}).Grown(1);
  painter.Fill(number.Placed({0, 1.5f}), Shade);
  painter.Fill(number, White);
}

void PaintRewards(Outputs& outputs) {
  const std::pair<const char*, Painter::Drawing> rewards[] = {
      {"welcomeGift", [](Painter& painter) { Present(painter, Coral, Gold); }},
      {"luckyBox_common", [](Painter& painter) { Present(painter, Violet, Gold); }},
      {"builderPack", Toolbox},
      {"gemPouch", Pouch},
      {"gemChest", Chest},
      {"gemVault", Vault},
      {"contest", Trophy},
      {"contestRankReward_submit", [](Painter& painter) { Present(painter, Teal, Coral); }},
      {"contestRankReward_1", [](Painter& painter) { Medal(painter, "1", Gold, Coral); }},
      {"contestRankReward_2", [](Painter& painter) { Medal(painter, "2", Silver, Teal); }},
      {"contestRankReward_3", [](Painter& painter) { Medal(painter, "3", Bronze, Violet); }},
      {"contestRankReward_5", [](Painter& painter) { Medal(painter, "5", Violet, Gold); }},
      {"contestRankReward_10", [](Painter& painter) { Medal(painter, "10", Teal, Gold); }},
  };
  for (const auto& [id, drawing] : rewards)
    Paint(outputs, std::string("Icon/Shop/") + id, RewardPixels, drawing);
}

const PictureSet rewards("rewards", PaintRewards);

}  // namespace
}  // namespace kestrapine::content::pictures
