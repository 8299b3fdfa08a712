#include "content/pictures/Motifs.h"

namespace kestrapine::content::pictures {

void Paint(Outputs& outputs, const std::string& path, IVec2 pixels, const Painter::Drawing& drawing) {
  Painter painter(pixels);
  drawing(painter);
  outputs["Image/UI/" + path + ".png"] = painter.ToPng();
}

void Gem(Painter& painter) {
  painter.Fill(Figure::Path("M28 16 L72 16 L93 41 L50 89 L7 41").Grown(4), 0x7050DC);
  painter.Fill(Figure::Path("M28 16 L72 16 L93 41 L50 89 L7 41"), 0x8A6CF0);
  painter.Fill(Figure::Path("M28 16 L72 16 L93 41 L7 41"), 0xA78FFA);
  painter.Fill(Figure::Path("M28 16 L50 16 L32 41 L7 41"), 0xC3B2FF);
  painter.Fill(Figure::Path("M50 16 L68 41 L32 41"), 0xDDD3FF);
  painter.Fill(Figure::Path("M32 41 L68 41 L50 89"), {0xB29CFC, 0x9B80F5});
  painter.Fill(Figure::Path("M68 41 L93 41 L50 89"), 0x7C5CE6);
  Sparkle(painter, {29, 29}, 9, White);
}

void Pine(Painter& painter) {
  painter.Fill(Figure::Box({45, 76}, {55, 99}, 3), {0x6E452A, 0x96603A});
  struct Tier {
    float top, bottom, halfWidth;
  };
  for (const auto [top, bottom, halfWidth] : {Tier{36, 79, 31}, Tier{19, 56, 24}, Tier{3, 33, 16}}) {
    const Figure boughs =
        Figure::Polygon({{50, top}, {50 + halfWidth, bottom}, {50, bottom + 7}, {50 - halfWidth, bottom}})
            .Grown(2);
    painter.Fill(boughs, {0x2A9A6C, 0x4CC48A});
    painter.Within(boughs, [](Painter& tier) {
      tier.Fill(Figure::Box({50, 0}, {100, 100}), Color::Hex(0x0B5048, 0.35f));
    });
  }
}

void Sparkle(Painter& painter, Vec2 center, float radius, Ink ink) {
  painter.Fill(Figure::Star(center, radius * 0.9f, 4, 0.3f).Grown(radius * 0.1f), ink);
}

}  // namespace kestrapine::content::pictures
