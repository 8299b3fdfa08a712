/*
 * Checks how a label breaks, shrinks, measures and draws its text. The tests add labels through
 * AddLabel and read back offsets, caret boxes, sizes or a drawn frame. Offsets count UTF-8 bytes,
 * not characters. Caret boxes are measured from the middle of the label with y upwards, so the
 * next line lies at a smaller y.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/text/Fonts.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace kestrapine {
namespace {

// A minScale of 1 rules out shrinking, so line breaks are tested at the full 40 units.
constexpr TextStyle Unshrunk{.size = 40, .align = Align::TopLeft, .minScale = 1};

class UiLabel : public CanvasFixture {
 protected:
  UiLabel() { Fonts::SetFamilies("Comfortaa", "Material Icons"); }

  Label& AddLabel(std::string text, Vec2 size, const TextStyle& style = Unshrunk) {
    return Add<Label>(canvas, Place::At(Align::Center, size), text, style);
  }

  // Looks up the offset one line height below the first caret and returns everything from there
  // on, so a third line is part of the result.
  static std::string SecondLineOn(Label& label) {
    const Rect first = label.CaretRect(0);
    return label.Text().substr(
        label.OffsetAt(first.Center() - Vec2(0, label.style.size * label.style.lineHeight)));
  }
};

TEST_F(UiLabel, LinesBreakAsEachLanguageHasIt) {
  const struct {
    const char* language;
    const char* text;
    const char* secondLine;
  } cases[] = {
      {"en", "Tap a piece now", "piece now"},     {"en", "a\nb", "b"},
      {"ru", "Твой уровень", "уровень"},          {"ko", "퍼즐을 완성하세요", "완성하세요"},
      {"zh", "请完成这个。好", "这个。好"},       {"ja", "箱を見ましょう", "見ましょう"},
      {"ja", "パズルを完成させる", "完成させる"},
  };
  for (const auto& each : cases) {
    Fonts::SetLanguage(each.language);
    Label& label = AddLabel(each.text, {218, 400});
    EXPECT_EQ(SecondLineOn(label), each.secondLine);
    EXPECT_FALSE(label.Overflows()) << each.text;
  }
}

TEST_F(UiLabel, AParagraphDoesNotEndInAStubUnlessThatCostsALine) {
  // Six characters of 40 units need 240 of the 218. Filling the first line would leave one
  // character alone below, so the break comes after four.
  EXPECT_EQ(SecondLineOn(AddLabel("一二三四五六", {218, 400})), "五六");
  EXPECT_EQ(SecondLineOn(AddLabel("一二三四五六\n七", {218, 400})), "五六\n七");
  // The first paragraph takes 200 of 218 units and stays whole, since breaking it would add a
  // line.
  EXPECT_EQ(SecondLineOn(AddLabel("一二三四五\n六", {218, 400})), "六");
  EXPECT_EQ(SecondLineOn(AddLabel("Diorama 1", {190, 400})), "1");
}

TEST_F(UiLabel, APileOfAccentsStopsGrowing) {
  Label& label = AddLabel("", {200, 100}, Unshrunk.Colored(Color::Hex(0xFF0000)));
  const auto withAccents = [&](int count) {
    std::string text = "Z";
    while (count-- > 0) text += "\u0301";
    label.SetText(text);
    // The new text has to be drawn before the screen is read.
    Step();
    return Renderer::ReadScreen();
  };
  EXPECT_FALSE(withAccents(1) == withAccents(2));
  // The limit is reached by ten accents at the latest, so fifty more change no pixel.
  EXPECT_TRUE(withAccents(10) == withAccents(60));
}

TEST_F(UiLabel, TextShrinksBeforeItSplitsAWordOverflowsOrIsCut) {
  const TextStyle style{.size = 40};
  Label& label = AddLabel("Einstellungen", {400, 200}, style);
  EXPECT_EQ(label.ShownSize(), 40);

  label.GetRect().SetSize({220, 200});
  EXPECT_THAT(label.ShownSize(), testing::AllOf(testing::Gt(24), testing::Lt(36)));
  EXPECT_EQ(label.LineCount(), 1);
  EXPECT_FALSE(label.Overflows());

  label.SetText("Far too many words for a box that is as small as this one");
  label.GetRect().SetSize({220, 60});
  // Shrinking stops at 24, which is 0.6 of 40, and what still does not fit counts as overflow.
  EXPECT_FLOAT_EQ(label.ShownSize(), 24);
  EXPECT_TRUE(label.Overflows());

  label.style.ellipsis = true;
  EXPECT_FALSE(label.Overflows());
  EXPECT_EQ(label.LineCount(), 2);
}

TEST_F(UiLabel, AFittedLabelKeepsItsSizeUntilItsRowRunsShort) {
  auto& row = Add<StackLayout>(canvas, Place::Sized(1000, 60), Horizontal);
  Add(row.GetNode(), Place::Width(100));
  auto& label = Add<Label>(row.GetNode(), Place().FitWidth(), "Harbour Light", TextStyle{.size = 40});
  Step();
  EXPECT_EQ(label.ShownSize(), 40);
  UiRect::Of(row).SetSize({320, 60});
  Step();
  // The row's 320 less the sibling's 100 leaves 220.
  EXPECT_FLOAT_EQ(label.GetRect().Size().x, 220);
  EXPECT_LT(label.ShownSize(), 40);
}

TEST_F(UiLabel, CaretsAndPointsAgree) {
  Label& label = AddLabel("añ 한글", {600, 60});
  float lastX = -1000;
  // These are the character boundaries: ñ takes two bytes and each Hangul syllable three.
  for (const std::size_t offset : {0, 1, 3, 4, 7, 10}) {
    const Rect caret = label.CaretRect(offset);
    EXPECT_GT(caret.x, lastX);
    EXPECT_EQ(label.OffsetAt(caret.Center()), offset);
    lastX = caret.x;
  }
  label.SetText("");
  // An offset past the end is brought back into the empty text, whose caret stands at the left
  // edge, half of 600 from the middle.
  EXPECT_EQ(label.CaretRect(5).x, -300);
  EXPECT_EQ(label.OffsetAt({1e9f, -1e9f}), 0);
}

TEST_F(UiLabel, FallbackFontsCoverTheLanguagesAndALackIsReported) {
  EXPECT_FALSE(AddLabel("Việt Ёж größe ¿œ? 한글 かな 简體 … ★ 🦊\r\n\t", {900, 200})
                   .HasMissingGlyphs());
  EXPECT_TRUE(AddLabel("a\U000E1234\U0008FFF0", {900, 200}).HasMissingGlyphs());

  Fonts::SetLanguage("ja");
  const Font* japanese = &Fonts::For(U'直');
  Fonts::SetLanguage("zh-TW");
  // Chinese and Japanese share this code point but draw it differently, so the language has to
  // choose the font.
  EXPECT_NE(&Fonts::For(U'直'), japanese);
}

TEST_F(UiLabel, OddTextsAndBoxesAreSafe) {
  using namespace std::string_literals;
  // The s suffix keeps the zero byte that a plain literal would end at. The first three texts are
  // malformed UTF-8.
  for (const std::string& text : {"\xFF\xFE"s, "a\xE2\x82"s, "\xED\xA0\x80"s, "a\0b"s, "\u0301\u200D"s,
                                  "\n\n"s, "שלום مرحبا"s, std::string(3000, 'W')}) {
    for (const Vec2 size : {Vec2(300, 60), Vec2(0), Vec2(-20)}) {
      Label& label = AddLabel(text, size, {.ellipsis = true});
      EXPECT_LE(label.OffsetAt(label.CaretRect(2).Center()), text.size());
    }
  }
  Step();
}

}  // namespace
}  // namespace kestrapine
