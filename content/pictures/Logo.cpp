#include "content/pictures/Motifs.h"

namespace kestrapine::content::pictures {
namespace {

constexpr IVec2 LogoPixels{900, 720};
constexpr Ink Sky{0x9AD8F5, 0xFFF1D6};
constexpr Ink Plumage{0x8DA2C4, 0x667BA3};

void KestrelFace(Painter& painter) {
  painter.Fill(Figure::Path("M28 0 L90 0 L90 30 Q70 22 60 28 Q52 44 28 46"), Plumage);
  painter.Fill(Figure::Ellipse({66, 34}, {14, 10}), 0xFFF8EC);
  painter.Fill(Figure::Path("M62 28 L69 29 Q68 39 62 45 Q63 36 62 28").Grown(0.5f), 0x56648A);
  painter.Fill(Figure::Ellipse({57, 36}, {3.8f, 2.8f}), Coral.top.WithAlpha(0.55f));
  painter.Fill(Figure::Circle({66, 25}, 6.8f), Gold);
  painter.Fill(Figure::Circle({66, 25}, 5.4f), 0x2B2E42);
  painter.Fill(Figure::Circle({67.8f, 23}, 1.9f), White);
}

void Kestrel(Painter& painter) {
  const Figure tail = Figure::Path("M36 64 L6 87 L14 94 L48 76").Grown(2);
  painter.Fill(tail, Plumage);
  painter.Within(tail, [](Painter& tip) { tip.Fill(Figure::Line("M6 80 L21 96", 6), Slate); });
  painter.Fill(Figure::Line("M51 80 L51 94 L57 95 M51 94 L47 96 M63 78 L63 92 L69 93 M63 92 L60 94", 3),
               Gold.bottom);

  const Figure body = Figure::Path(
      "M58 8 C74 8 82 20 80 36 C86 58 76 83 54 84 C40 85 28 76 30 60 C31 48 35 42 35 32 C35 18 44 8 58 8");
  painter.Fill(body, {0xFFF8EC, 0xFFD9A6});
  painter.Within(body, KestrelFace);
  painter.Fill(
      Figure::Line("M67 53 L67 55 M75 51 L75 53 M72 61 L71.6 63 M64 64 L63.6 66 M67 72 L66.4 74", 2.2f),
      0xB9764A);
  painter.Fill(Figure::Path("M78 24 Q90 24 88 37 Q84 32 77 33").Grown(0.8f), Gold);

  const Figure wing = Figure::Path("M42 40 C58 40 62 58 52 69 C44 78 30 80 15 79 C22 66 25 42 42 40");
  painter.Fill(wing, {0xF28F4F, 0xD6612F});
  painter.Within(wing, [](Painter& tip) { tip.Fill(Figure::Circle({15, 81}, 17), 0x4A5275); });
  painter.Fill(
      Figure::Line("M36 50 L38 52 L40 50 M46 52 L48 54 L50 52 M32 59 L34 61 L36 59 M42 61 L44 63 L46 61 "
                   "M36 69 L38 71 L40 69",
                   1.8f),
      0x8A3F22);
}

/// The kestrel and the pine on a diorama's cut-out base.
void Island(Painter& painter) {
  const Figure soil = Figure::Path("M9 74 L50 60 L91 74 L91 81 L50 96 L9 81").Grown(1.5f);
  painter.Fill(soil, 0xB57C4C);
  painter.Within(soil, [](Painter& side) { side.Fill(Figure::Box({50, 0}, {100, 100}), 0x8F5C36); });
  const Figure grass = Figure::Path("M9 73 L50 59 L91 73 L50 88").Grown(1.8f);
  painter.Fill(grass.Placed({0, 2}), 0x62A846);
  painter.Fill(grass, {0xA5DB72, 0x86C95B});
  painter.Fill(Figure::Ellipse({68, 72}, {10, 3.2f}), Shade);
  painter.Fill(Figure::Ellipse({41, 77.5f}, {11, 3.2f}), Shade);
  painter.Place({67, 39}, 68, Pine);
  painter.Place({37, 53}, 54, Kestrel);
  for (const Vec2 flower : {Vec2(57, 81), Vec2(63, 78.5f), Vec2(81, 73.5f)}) {
    painter.Fill(Figure::Star(flower, 1.1f).Grown(0.7f), White);
    painter.Fill(Figure::Circle(flower, 0.7f), Coral);
  }
}

void Daylight(Painter& painter) {
  painter.Fill(Figure::Box({0, 0}, {100, 100}), Sky);
  painter.Haze(Figure::Circle({33, 21}, 11), White.WithAlpha(0.7f), 5);
  painter.Fill(Figure::Circle({33, 21}, 7.5f), Gold);
  painter.Fill(Figure::Line("M12 41 L23 41 M16 38 L18 38 M79 37 L90 37 M83 34 L85 34", 5.5f), White);
}

void Emblem(Painter& painter) {
  const Figure window = Figure::Circle({50, 47}, 42);
  painter.Haze(window.Grown(2).Placed({0, 1.5f}), Shade, 2);
  painter.Fill(window.Grown(2.5f), White);
  painter.Within(window, Daylight);
  Island(painter);
}

/// The name in two colours; `pine` is how it ends.
void Logo(Painter& painter, const std::string& kestrel, const std::string& pine, const char* font) {
  constexpr float Center = Painter::SheetHeight * LogoPixels.x / LogoPixels.y / 2;
  painter.Place({Center, 37}, 72, Emblem);

  const Figure name = lettering::Text(kestrel + pine, font).Fitted({Center, 85}, {112, 19}).Grown(0.35f);
  painter.Haze(name.Grown(2).Placed({0, 0.9f}), Shade, 1.2f);
  painter.Fill(name.Grown(2), White);
  painter.Fill(name, Teal);
  Figure start = name;
  start.contours.resize(lettering::Text(kestrel, font).contours.size());
  painter.Fill(start, Slate);
}

void AppIcon(Painter& painter) {
  painter.Within(Figure::Box({2, 2}, {98, 98}, 22), [](Painter& tile) {
    Daylight(tile);
    tile.Place({50, 48}, 92, Island);
  });
}

void PaintLogos(Outputs& outputs) {
  Paint(outputs, "Logo", LogoPixels,
        [](Painter& painter) { Logo(painter, "Kestra", "pine", lettering::Rounded); });
  Paint(outputs, "Logo_ko", LogoPixels,
        [](Painter& painter) { Logo(painter, "케스트라", "파인", lettering::Korean); });
  Paint(outputs, "AppIcon", {256, 256}, AppIcon);
}

const PictureSet logos("logos", PaintLogos);

}  // namespace
}  // namespace kestrapine::content::pictures
