/*
 * Runs the text table, language by language, through a single open alert and checks that the
 * glyphs exist and the text fits at full size.
 */
#include "engine/ui/Canvases.h"
#include "engine/ui/Label.h"
#include "game/text/Locale.h"
#include "game/text/LocaleData.h"
#include "game/ui/ConfirmPopup.h"
#include "tests/game/ui/SceneFixture.h"

namespace kestrapine {
namespace {

using TextTable = SceneFixture;

// Many alerts need a fault that no journey can bring about in every language.
TEST_F(TextTable, EveryTextCanBeShownInAnAlert) {
  auto& alert = dynamic_cast<DialogPopup&>(popups->Alert("", "", {}));
  Settle();
  ASSERT_FALSE(LocaleData::Instance().stringList.empty());
  for (const Language language : Locale::availableLanguage) {
    Locale::SetLocale(language);
    Locale::SendLanguageChangeEvent();
    for (const StringData& row : LocaleData::Instance().stringList) {
      const std::string& text = row.In(language);
      // Only a row whose key ends in .title is tried as a title; the others are judged as messages
      // under a short fixed one.
      alert.SetTitle(row.stringKey.ends_with(".title") ? text : "Title");
      alert.SetMessage(text);
      // No frame runs between rows, so the labels must be laid out here before they are measured.
      Canvases::UpdateLayout();
      EXPECT_FALSE(alert.messageText->HasMissingGlyphs()) << text;
      for (const auto& label : {alert.titleText, alert.messageText}) {
        EXPECT_FALSE(label->Overflows()) << text;
        EXPECT_EQ(label->ShownSize(), label->style.size) << text;
      }
    }
  }
}

}  // namespace
}  // namespace kestrapine
