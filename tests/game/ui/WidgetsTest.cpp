/*
 * Builds single widgets on the bare scene, drives them with taps and typing, and reads back what
 * their labels, images and carets show. Frames run only when a test asks for them, so a Step or
 * Settle stands between a change and the check that depends on it.
 */
#include <set>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/text/Fonts.h"
#include "game/text/Locale.h"
#include "game/ui/Widgets.h"
#include "tests/game/ui/SceneFixture.h"

namespace kestrapine {
namespace {

using ThemedWidgets = SceneFixture;

TEST_F(ThemedWidgets, CaptionsAndFontsFollowTheLanguage) {
  Button& button =
      Widgets::AddButton(*screen, "cancel", Place::Sized(300, Theme::ButtonHeight), "ui.btn.cancel");
  Label& caption = Widgets::CaptionOf(button);
  std::set<std::string> fontLanguages;
  for (const Language language : Locale::availableLanguage) {
    Locale::SetLocale(language);
    Locale::SendLanguageChangeEvent();
    Step();
    EXPECT_EQ(caption.Text(), Locale::Get(language, "ui.btn.cancel"));
    EXPECT_FALSE(caption.Overflows() || caption.HasMissingGlyphs()) << caption.Text();
    fontLanguages.insert(Fonts::Language());
  }
  // A language that kept the fonts of another would leave this set smaller than the list of
  // languages.
  EXPECT_EQ(fontLanguages.size(), Locale::availableLanguage.size());
}

TEST_F(ThemedWidgets, ASmallButtonIsAsEasyToHitAsALargeOne) {
  Button& button =
      Widgets::AddIconButton(*screen, "close", Place::At(Align::TopLeft, {48, 48}, {200, 200}), "close");
  int clicks = 0;
  button.onClick.Connect(&button, [&] { ++clicks; });
  Step();
  // The button's centre lies 200 + 48 / 2 = 224 layout units from the corner, which is 112 in tap
  // coordinates. Its drawn half width is 12 there, so a tap 22 away hits only through the enlarged
  // touch area, and one 26 away must miss.
  Tap({112 + 22, 960 - 112});
  Tap({112 + 26, 960 - 112});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ThemedWidgets, CopiedChipsInAListChooseAmongThemselves) {
  ScrollView& list = Widgets::AddHorizontalList(*screen, "list", Place::Bottom(140));
  list.content->Add<ToggleGroup>();
  Toggle& first = Widgets::AddChip(*list.content, "chip", Place::Width(600), "");
  Toggle& second = *list.content->AddCopyOf(first.GetNode()).Get<Toggle>();
  first.SetOn(true);
  Step();
  // Two chips of 600, a margin at either end and one gap between them, less the view's width of
  // 1080.
  EXPECT_EQ(list.MaxOffset(), 2 * (600 + Theme::Margin) + Theme::Gap - 1080);

  Tap(CenterOf(second));
  Settle();
  EXPECT_FALSE(first.IsOn());
  EXPECT_NEAR(first.GetNode().Get<Image>()->color.r, Theme::Sand.r, 0.01f);
  EXPECT_NEAR(second.GetNode().Get<Image>()->color.r, Theme::Teal.r, 0.01f);
}

TEST_F(ThemedWidgets, ATextFieldKeepsTheCaretOfALongTextInView) {
  TextInput& field = Widgets::AddTextField(*screen, "field", Place::Sized(400, Theme::TouchTarget));
  Step();
  Tap(CenterOf(field));
  Type("A title that is far wider than its field");
  Step();
  // The text must slide and not shrink; a caret right of the centre shows that the view followed
  // the typing.
  EXPECT_EQ(field.label->ShownSize(), Theme::Body.size);
  EXPECT_TRUE(UiRect::Of(field).ScreenRect().Contains(field.caret->Position()));
  EXPECT_GT(field.caret->Position().x, CenterOf(field).x);
  EXPECT_FALSE(field.label->Overflows());
}

}  // namespace
}  // namespace kestrapine
