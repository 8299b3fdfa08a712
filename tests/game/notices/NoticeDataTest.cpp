/*
 * Mutates a notice many times and checks that each result is either refused or fits on the screen
 * when shown. One popup is reused for all rounds, with a frame run after each text so that the
 * card takes its new size.
 */
#include <nlohmann/json.hpp>

#include "game/notices/NoticeData.h"
#include "game/notices/NoticePopup.h"
#include "platform/backend/Snapshot.h"
#include "tests/game/ui/SceneFixture.h"
#include "tests/support/Fuzzer.h"

namespace kestrapine {
namespace {

using NoticeDocument = SceneFixture;

// The escapes stay literal in the raw string, so a mutation can split the emoji's surrogate pair
// or damage the direction override.
const std::string Notice =
    R"({"English":"A new contest {0} is open!\n<b>Good luck</b> \uD83D\uDE00 \u202Ee\u0301 새 대회 مرحبا",)"
    R"("Korean":"안녕하세요","Japanese":null,"ChineseSimplified":"","later":[1,{"a":2}]})";

TEST_F(NoticeDocument, FuzzedIsRefusedOrShownWithinTheScreen) {
  auto& popup = dynamic_cast<NoticePopup&>(popups->OpenPopup(NoticePopup::Build));
  const UiRect& card = UiRect::Of(*popup.GetNode().Find("card"));
  Settle();
  Fuzzer fuzzer;
  int shown = 0;
  for (int round = 0; round < Fuzzer::Rounds(400); ++round) {
    const std::string text = fuzzer.Mutate(Notice);
    if (!nlohmann::json::accept(text)) continue;
    const std::optional<NoticeData> notice = NoticeData::From(platform::Snapshot::Parse(text));
    if (!notice) continue;
    ++shown;
    popup.ShowNotice(notice->NoticeText());
    Step();
    ASSERT_LT(card.Size().y, UiRect::Of(*screen).Size().y) << text;
  }
  // Without this the test would also pass if every mutated notice were refused.
  EXPECT_GT(shown, 40);
}

}  // namespace
}  // namespace kestrapine
