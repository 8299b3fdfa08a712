/*
 * Draws interface elements on a white sheet and reads pixels back to check shapes, pictures,
 * clipping, text, draw calls and whether a frame is drawn at all. The fixture lays the sheet
 * first, so whatever a test adds to that canvas lies over it. Look steps the engine and copies the
 * screen, and At and Ink read that copy, so Look has to come after the changes and before the
 * checks. Positions are canvas units from the bottom left, two to a pixel.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Shine.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Fonts.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace kestrapine {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};
constexpr Color Paper = Color::White();

MATCHER_P(Shows, color, "") {
  *result_listener << "shows " << arg.r << ", " << arg.g << ", " << arg.b;
  // Compares red, green and blue only; alpha is left out.
  return glm::length(Vec3(arg.r - color.r, arg.g - color.g, arg.b - color.b)) < 0.03f;
}

class UiDrawing : public CanvasFixture {
 protected:
  UiDrawing() { Add<Image>(canvas, Place::Fill(), Paper); }

  static Place Box(float x, float y, float width, float height) {
    return Place::At(Align::BottomLeft, {width, height}, {x, y});
  }

  /// Red in its upper half and blue in its lower.
  static std::shared_ptr<Texture> Flag() {
    Picture picture({16, 16}, Blue);
    // Row 0 is the top of a picture, so the first 8 rows are the upper half.
    for (int pixel = 0; pixel < 16 * 8; ++pixel) picture.Set(pixel % 16, pixel / 16, Red);
    return std::make_shared<Texture>(picture);
  }

  void Look() {
    Step();
    screen = Renderer::ReadScreen();
  }

  /// In canvas units from the bottom left.
  Color At(int x, int y) const { return screen.At(x / 2, screen.Height() - 1 - y / 2); }

  /// How many pixels' worth of dark there is in a box of canvas units.
  float Ink(int x, int y, int width, int height) const {
    float ink = 0;
    // Steps of two units visit each pixel once. Green is 1 in white and 0 in black, red and blue,
    // so a fully covered pixel counts 1 in these colours.
    for (int row = y; row < y + height; row += 2) {
      for (int column = x; column < x + width; column += 2) ink += 1 - At(column, row).g;
    }
    return ink;
  }

  Picture screen;
};

TEST_F(UiDrawing, ShapesHaveTheirCornersOutlinesShadowsAndFills) {
  // The top corners have a radius of 100 and the bottom ones none. The point (110, 490) is 127
  // from the corner's centre at (200, 400), so it shows paper. The shadow's lower edge lies at y =
  // 80, where the blur has reached half its strength.
  Add<Image>(canvas, Box(100, 100, 400, 400), Red, Corners(100, 0)).shadow = {Color::Black(), {0, -20}, 20};
  Add<Image>(canvas, Box(600, 100, 400, 400), Blue, Corners::Round).outline = 20;
  // A quarter of 800 units ends at x = 300, between the two points read below.
  Add<Image>(canvas, Box(100, 600, 800, 40), Blue, Corners::Round).fillAmount = 0.25f;
  Add<Image>(canvas, Box(100, 700, 400, 400), Color::Black().WithAlpha(0.5f), Corners::Round);
  // The shadow is as faint as its shape and must not show through it: inside there is red on
  // paper, without any blue shadow mixed in.
  Add<Image>(canvas, Box(600, 700, 100, 100), Red.WithAlpha(0.5f), 20).shadow = {Blue, {0, -20}};
  Look();
  EXPECT_THAT(At(110, 490), Shows(Paper));
  EXPECT_THAT(At(104, 104), Shows(Red));
  EXPECT_NEAR(At(300, 80).g, 0.5f, 0.06f);
  EXPECT_THAT(At(800, 110), Shows(Blue));
  EXPECT_THAT(At(800, 130), Shows(Paper));
  EXPECT_THAT(At(290, 620), Shows(Blue));
  EXPECT_THAT(At(310, 620), Shows(Paper));
  EXPECT_THAT(At(650, 750), Shows(Color{1, 0.5f, 0.5f}));
  EXPECT_THAT(At(650, 690), Shows(Color{0.5f, 0.5f, 1}));
  // No seam or double cover where the edge meets the interior.
  EXPECT_NEAR(Ink(100, 700, 400, 400), 0.5f * glm::pi<float>() * 100 * 100, 120);
}

TEST_F(UiDrawing, PicturesStandUprightFittedCroppedSlicedOrUnpainted) {
  const auto addFlag = [&](const Place& place) -> Image& {
    Image& image = Add<Image>(canvas, place);
    image.texture = Flag();
    return image;
  };
  // The square picture keeps its shape in the wide box and takes x = 100 to 300, which leaves
  // paper at x = 50.
  addFlag(Box(0, 0, 400, 200)).keepAspect = true;
  // The top 10 rows, which hold the 8 red ones, are not stretched with the rest. Stretched as a
  // whole, the picture would be red down to y = 600 and so at y = 700.
  addFlag(Box(0, 400, 200, 400)).slices = {.top = 10};
  // Equal red and green at a point in the red half mean that its colour is gone, while the lower
  // half stays blue.
  addFlag(Box(400, 400, 200, 400)).unpainted = 0.5f;
  addFlag(Box(800, 400, 200, 400)).fillAmount = 0.5f;
  // A band a little wider than the middle half: a wide rectangle that crops the picture shows only it.
  Picture banded({16, 16}, Blue);
  // Rows 3 to 12 are red. A box twice as wide as high shows rows 4 to 11 of the square, so one red
  // row on either side keeps blue from being blended in at the edge.
  for (int pixel = 16 * 3; pixel < 16 * 13; ++pixel) banded.Set(pixel % 16, pixel / 16, Red);
  Image& cropped = Add<Image>(canvas, Box(500, 0, 400, 200));
  cropped.texture = std::make_shared<Texture>(banded);
  cropped.keepAspect = cropped.cropToFill = true;
  Look();
  EXPECT_THAT(At(200, 150), Shows(Red));
  EXPECT_THAT(At(200, 50), Shows(Blue));
  EXPECT_THAT(At(50, 50), Shows(Paper));
  EXPECT_THAT(At(100, 796), Shows(Red));
  EXPECT_THAT(At(100, 700), Shows(Blue));
  EXPECT_NEAR(At(500, 700).r, At(500, 700).g, 0.05f);
  EXPECT_THAT(At(500, 500), Shows(Blue));
  EXPECT_THAT(At(890, 500), Shows(Blue));
  EXPECT_THAT(At(910, 500), Shows(Paper));
  for (const Vec2 corner : {Vec2(504, 4), Vec2(896, 196), Vec2(700, 100)})
    EXPECT_THAT(At(corner.x, corner.y), Shows(Red));
}

TEST_F(UiDrawing, MasksClipAndGroupsFade) {
  Node& window = Add<Mask>(canvas, Box(200, 200, 400, 400), 100).GetNode();
  // Reaches 100 units past the mask on each side, so only the mask can give the black its edge and
  // round corners.
  Add<Image>(window, Place::Fill(-100), Color::Black());
  UiGroup::Of(window).alpha = 0.5f;
  Look();
  // Black at half alpha over white gives 0.5; the point is just inside the lower edge at y = 200.
  EXPECT_THAT(At(400, 204), Shows(Color{0.5f, 0.5f, 0.5f}));
  EXPECT_THAT(At(400, 196), Shows(Paper));
  EXPECT_THAT(At(210, 210), Shows(Paper));
}

TEST_F(UiDrawing, ARehearsalIsDrawnWithNoPixelAndPassedByThePointer) {
  Node& rehearsal = Add<Image>(canvas, Box(200, 200, 400, 400), Red, 20).GetNode();
  Add<Label>(rehearsal, Place::Fill(), "Soon");
  UiGroup::Of(rehearsal).isRehearsal = true;
  Look();
  // The paper, the shape and its text.
  EXPECT_GE(Renderer::Statistics().drawCalls, 3);
  for (const int x : {210, 400, 590}) EXPECT_THAT(At(x, 400), Shows(Paper));
  // The hit test takes pixels: (200, 200) is (400, 400) in canvas units, the middle of the shape.
  // The pointer may find the paper behind it or nothing.
  const Drawable* hit = Canvases::HitTest(Vec2(200, 200));
  EXPECT_TRUE(hit == nullptr || &hit->GetNode() == canvas.Children().front());
  for (const UiElement& element : Canvases::Elements()) EXPECT_NE(element.node, &rehearsal);
}

TEST_F(UiDrawing, ALongListTakesFewDrawCallsAndKeepsItsOrder) {
  for (int row = 0; row < 100; ++row) {
    // Rows are 100 units apart, so 20 of the 100 fit on the screen's 1920 units.
    Node& card = Add<Image>(canvas, Box(0, row * 100, 1080, 90), Red, 20).GetNode();
    Add<Label>(card, Place::Fill(), "Card");
    Add<Image>(card, Place::Sized(300, 80), Blue, 20);
  }
  Step();
  // Each row puts text between two shapes, so drawing strictly in order would switch between them
  // far more than 12 times.
  EXPECT_LT(Renderer::Statistics().drawCalls, 12);
  // Allows 30 triangles for each of the 20 rows on screen, which the rows beyond its edge would
  // exceed if they were drawn.
  EXPECT_LT(Renderer::Statistics().triangles, 20 * 30);
  Look();
  // Crosses the blue badge of row 10, centred at y = 1045 and spanning x = 390 to 690. The card's
  // text lies beneath it, so a letter showing here means that grouping the draw calls broke the
  // order.
  for (int x = 400; x < 680; x += 2) ASSERT_THAT(At(x, 1045), Shows(Blue));
}

TEST_F(UiDrawing, TextAndIconsLandInTheirRectanglesAfterTheAtlasHasFilled) {
  auto& giant = Add<Label>(canvas, Box(0, 900, 1080, 900), "WM", TextStyle{.wraps = false, .minScale = 1});
  // Forty sizes of very large letters crowd the atlas before the text and the icon that matter are
  // added.
  for (int size = 600; size < 760; size += 4) {
    giant.style.size = size;
    Step();
  }
  Add<Label>(canvas, Box(100, 100, 800, 100), "Left", TextStyle{.size = 60, .align = Align::Left});
  Add<Icon>(canvas, Box(100, 300, 240, 240), "square");
  Look();
  EXPECT_GT(Ink(0, 900, 1080, 900), 10000);
  EXPECT_GT(Ink(100, 120, 200, 60), 200);
  // The text is aligned left and ends before x = 300, so ink further right would be stray glyphs.
  EXPECT_EQ(Ink(300, 100, 600, 100), 0);
  // The icon's square fills three quarters of its 240 units: 180 units, or 90 pixels, a side. The
  // box read here leaves one pixel around it.
  EXPECT_NEAR(Ink(128, 328, 184, 184), 90 * 90, 100);
}

TEST_F(UiDrawing, GlyphsAreCarriedOverWhenTheAtlasGrows) {
  Add<Label>(canvas, Box(100, 100, 800, 100), "Kept", TextStyle{.size = 60, .align = Align::Left});
  // The icons' font draws nothing else here, so its count is that of the icon alone.
  Add<Icon>(canvas, Box(100, 300, 240, 240), "square");
  Look();
  const float kept = Ink(100, 100, 800, 100);
  // Taken before the atlas grows. If growing lost the glyphs, the icon would have to be rasterised
  // again and this count would rise.
  const int iconsRasterised = Fonts::ForIcons().RasterisedCount();
  ASSERT_GT(iconsRasterised, 0);
  // A few large sizes fill the atlas and make it grow, but not as far as it goes.
  auto& giant = Add<Label>(canvas, Box(0, 900, 1080, 900), "WM", TextStyle{.wraps = false, .minScale = 1});
  for (int size = 600; size <= 620; size += 4) {
    giant.style.size = size;
    Step();
  }
  Look();
  EXPECT_EQ(Fonts::ForIcons().RasterisedCount(), iconsRasterised);
  EXPECT_NEAR(Ink(100, 100, 800, 100), kept, kept * 0.01f);
  EXPECT_NEAR(Ink(128, 328, 184, 184), 90 * 90, 100);
  EXPECT_GT(Ink(0, 900, 1080, 900), 10000);
}

TEST_F(UiDrawing, OnlyAChangeThatShowsIsDrawn) {
  auto& label = Add<Label>(canvas, Box(0, 0, 400, 100), "Same");
  auto& offScreen = Add<Image>(canvas, Box(2000, 0, 100, 100));
  auto& shiny = Add<Image>(canvas, Box(0, 200, 100, 100), Red);
  // Step tells whether it drew a frame.
  const auto draws = [&] { return engine.Step(0.1); };
  EXPECT_TRUE(draws());
  // Neither setting the same text nor colouring an image that starts at x = 2000, past the
  // canvas's 1080, changes a pixel.
  label.SetText("Same");
  offScreen.color = Red;
  EXPECT_FALSE(draws());
  label.SetText("Other");
  EXPECT_TRUE(draws());
  auto& shine = shiny.GetNode().Add<Shine>();
  EXPECT_TRUE(draws());
  // Taking the shine away needs one last frame, after which nothing moves.
  shine.SetEnabled(false);
  EXPECT_TRUE(draws());
  EXPECT_FALSE(draws());
}

TEST_F(UiDrawing, WhatAnOpaqueCoverHidesDrawsNoFrameYetStaysInItsCamerasPicture) {
  // A hand that moves on a camera's canvas, as a guide on a screen does, and a popup's backdrop over it.
  canvas.SetActive(false);
  auto& camera = Scenes::Root().AddChild("camera").Add<Camera>();
  Node& screen = AddCanvas(1);
  screen.Get<Canvas>()->camera = camera;
  auto& hand = Add<Image>(screen, Box(100, 100, 100, 100), Red);
  // The hand changes colour before each step, so each of the three steps draws a frame unless a
  // cover hides it.
  const auto drawsWhileTheHandMoves = [&] {
    int drawn = 0;
    for (int frame = 0; frame < 3; ++frame) {
      hand.color = hand.color == Red ? Blue : Red;
      drawn += engine.Step(0.1);
    }
    return drawn;
  };
  const auto picture = [](std::optional<IVec2> clearPixel = std::nullopt) {
    Picture still({4, 4}, Paper);
    // A single pixel of half alpha is enough to let the hand through, so the whole picture has to
    // be opaque for a cover to hide.
    if (clearPixel) still.Set(clearPixel->x, clearPixel->y, Paper.WithAlpha(0.5f));
    return std::make_shared<Texture>(still);
  };

  struct Case {
    const char* cover;
    std::function<void(Image&)> make;
    Place place = Place::Fill();
    bool hides = true;
  };
  // A cover hides only if it is opaque, square-cornered and reaches every edge; each row marked
  // false breaks one of these conditions.
  const Case cases[] = {
      {"a still picture", [&](Image& cover) { cover.texture = picture(); }},
      {"a colour", [](Image&) {}},
      {"a see-through colour", [](Image& cover) { cover.color.a = 0.99f; }, Place::Fill(), false},
      {"a picture with a see-through pixel", [&](Image& cover) { cover.texture = picture(IVec2(3, 0)); },
       Place::Fill(), false},
      {"rounded corners", [](Image& cover) { cover.corners = 20; }, Place::Fill(), false},
      {"a gap at the edge", [](Image&) {}, Place::Fill(Insets{0, 0, 0, 4}), false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.cover);
    Node& popups = AddCanvas(10);
    each.make(Add<Image>(popups, each.place, Paper));
    // Lets the popup's own first frame pass, so that it is not counted as the hand's.
    engine.Step(0.1);
    EXPECT_EQ(drawsWhileTheHandMoves(), each.hides ? 0 : 3);

    RenderTexture small({54, 96});
    camera.Render(small);
    // A pixel of this picture is 20 units, so the hand covers columns 5 to 9 and rows 86 to 90,
    // with (7, 88) in the middle. It has to show the latest colour even when the screen drew no
    // frame for it.
    EXPECT_THAT(small.Read().At(7, 88), Shows(hand.color));
    popups.Destroy();
    // Draws the uncovered screen now, which keeps that frame out of the next count.
    engine.Step(0.1);
  }
  EXPECT_EQ(drawsWhileTheHandMoves(), 3);
}

TEST_F(UiDrawing, ACamerasPictureHoldsItsOwnCanvasOnly) {
  auto& camera = Scenes::Root().AddChild("camera").Add<Camera>();
  Node& seen = AddCanvas(5);
  seen.Get<Canvas>()->camera = camera;
  // The image reaches far beyond the mask, which limits it to the upper half.
  Add<Image>(Add<Mask>(seen, Place::Share({0, 0.5f}, {1, 1})).GetNode(), Place::Fill(-2000), Red);
  Look();
  // A sort order of 5 does not lift a camera's canvas above the paper, which has no camera.
  EXPECT_THAT(At(500, 1500), Shows(Paper));

  RenderTexture small({32, 56});
  camera.Render(small);
  const Picture picture = small.Read();
  // The mask's edge falls at row 28 of 56, so row 26 is red and row 30 shows the camera's
  // background. White in either place would mean that the paper had got into the picture.
  EXPECT_THAT(picture.At(16, 26), Shows(Red));
  EXPECT_THAT(picture.At(16, 30), Shows(Color::Black()));
}

}  // namespace
}  // namespace kestrapine
