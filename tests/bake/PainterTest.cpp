/*
 * Draws figures on a small sheet and adds up the alpha of its pixels, which for opaque white
 * equals the area covered, then checks that faulty paths, icons, texts and fonts end in a
 * ContentError.
 */
#include <gtest/gtest.h>

#include "content/kit/ContentError.h"
#include "content/paint/Lettering.h"
#include "content/paint/Painter.h"

namespace kestrapine::content {
namespace {

TEST(Painter, CoversAFiguresAreaAndNoMore) {
  // The circle covers 400 pi, about 1257. The box is cut off at the sheet's edges to 10.5 by 100,
  // which takes a column of half-covered pixels. The square is 1600 less a hole of 400.
  const std::pair<Painter::Drawing, float> cases[] = {
      {[](Painter& painter) {
         painter.Fill(Figure::Circle({50, 50}, 20), Color::White());
       },
       1257},
      {[](Painter& painter) {
         painter.Fill(Figure::Box({-50, -50}, {10.5f, 200}), Color::White());
       },
       1050},
      // A square with a hole wound the other way.
      {[](Painter& painter) {
         painter.Fill(Figure::Path("M0 0 L40 0 L40 40 L0 40 M10 10 L10 30 L30 30 L30 10"), Color::White());
       },
       1200},
  };
  for (const auto& [drawing, area] : cases) {
    Painter painter({100, 100});
    drawing(painter);
    float covered = 0;
    for (const Color& pixel : painter.Sheet().pixels) covered += pixel.a;
    EXPECT_NEAR(covered, area, 3);
  }
}

TEST(Painter, RefusesBrokenPathsAndMissingGlyphs) {
  // A path has to begin with a move, and Q takes two points.
  EXPECT_THROW(Figure::Path("L1 1"), ContentError);
  EXPECT_THROW(Figure::Path("M0 0 Q1 1"), ContentError);
  EXPECT_THROW(lettering::Icon("no_such_icon"), ContentError);
  EXPECT_THROW(lettering::Text("파인"), ContentError);
  EXPECT_THROW(lettering::Text("a", "No Such Font"), ContentError);
}

}  // namespace
}  // namespace kestrapine::content
