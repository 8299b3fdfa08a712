/*
 * Checks typing, limits, composition and focus in a text field. The constructor builds the field
 * and taps it, so each test starts with the focus set, and finished edits are collected in a list.
 * Text is what the field holds, while the label shows it with any composition added or as bullets.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "tests/engine/ui/ControlScene.h"

namespace kestrapine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextInputTest : public ControlScene {
 protected:
  TextInputTest() {
    UiRect::AddChild(canvas, "input", Place::Sized(400, 100), [this](Node& node) {
      node.Add<Image>().takesPointer = true;
      input = node.Add<TextInput>();
      input->placeholder = UiRect::AddChild(node, "placeholder").Add<Label>("Name");
      input->label = UiRect::AddChild(node, "label").Add<Label>();
      // As a child of the label, the caret slides along with long text.
      input->caret = UiRect::AddChild(input->label->GetNode(), "caret", Place::Left(4));
    });
    input->onEndEdit.Connect(input.Get(), [this](const std::string& text) { edits.push_back(text); });
    Tap(CenterOf(*input));
  }

  Ref<TextInput> input;
  std::vector<std::string> edits;
};

TEST_F(TextInputTest, KeysEditWholeCharactersAtTheCaret) {
  EXPECT_TRUE(input->placeholder->GetNode().IsActive());
  Type("añ\n한😀z");
  // The line break was dropped in typing. Backspace removes the emoji before z, Delete removes 한
  // after the caret, and é then goes in between ñ and z.
  for (const Key key : {Key::Left, Key::Backspace, Key::Left, Key::Delete}) PressKey(key);
  Type("é");
  PressKey(Key::Home);
  // At the start there is nothing to remove.
  PressKey(Key::Backspace);
  EXPECT_EQ(input->label->Text(), "añéz");
  EXPECT_FALSE(input->placeholder->GetNode().IsActive());

  // A tap right of the text puts the caret at its end.
  Tap({UiRect::Of(*input).ScreenRect().Max().x - 5, 480});
  Type("!");
  EXPECT_EQ(input->Text(), "añéz!");
}

TEST_F(TextInputTest, LimitsNeverCutACharacter) {
  input->maxCharacters = 3;
  Type("한글입력");
  EXPECT_EQ(input->Text(), "한글입");
  input->SetText("");
  input->maxBytes = 8;
  Type("한글입");
  // Each syllable takes three bytes: two make 6, and a third would make 9 of the allowed 8.
  EXPECT_EQ(input->Text(), "한글");
}

TEST_F(TextInputTest, ACompositionIsShownButCountsOnlyOnceSettled) {
  Type("a");
  Send(TextComposed{"하"});
  EXPECT_EQ(input->label->Text(), "a하");
  EXPECT_EQ(input->Text(), "a");
  // The settled text replaces the composition instead of following it.
  Type("한");
  Send(TextComposed{"글"});
  // A press elsewhere settles the open composition before the edit is reported.
  Tap({10, 10});
  EXPECT_THAT(edits, ElementsAre("a한글"));
}

TEST_F(TextInputTest, APasswordIsNeverShown) {
  input->isPassword = true;
  Type("pä1");
  // One bullet stands for each character, not for each of the four bytes.
  EXPECT_EQ(input->label->Text(), "•••");
  EXPECT_EQ(input->Text(), "pä1");
}

TEST_F(TextInputTest, OnlyEnterOrAPressElsewhereEndsTheEdit) {
  EXPECT_TRUE(Input::TextEntryArea());
  Type("one");
  // Back closes the entry without reporting an edit, but the text stays.
  PressKey(Key::Back);
  EXPECT_FALSE(Input::TextEntryArea());
  input->Focus();
  // Losing interactivity ends the entry, so what is typed next goes nowhere.
  input->SetInteractable(false);
  Type("lost");
  input->SetInteractable(true);
  input->Focus();
  input->GetNode().SetActive(false);
  input->GetNode().SetActive(true);
  EXPECT_THAT(edits, IsEmpty());

  input->Focus();
  PressKey(Key::Enter);
  // Enter has already ended the edit, so this press must not report it twice.
  Tap({10, 10});
  EXPECT_THAT(edits, ElementsAre("one"));
}

TEST_F(TextInputTest, LongTextSlidesToKeepTheCaretInView) {
  const Rect box = UiRect::Of(*input).ScreenRect();
  Type("A line that is far too long for its little box");
  // The label has moved left until the caret at its end meets the box's right edge.
  EXPECT_NEAR(CenterOf(*input->caret).x, box.Max().x, 3);
  PressKey(Key::Home);
  EXPECT_NEAR(CenterOf(*input->caret).x, box.x, 3);
}

}  // namespace
}  // namespace kestrapine
