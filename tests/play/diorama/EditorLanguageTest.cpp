/*
 * Walks through the diorama screens, their toasts and popups in each language, and checks after
 * each stop that the texts can be read. The save is prepared so that one journey meets the
 * tutorial, the locked slot and the alert of a full slot.
 */
#include <gtest/gtest.h>

#include "tests/play/steps/EditorSteps.h"
#include "tests/play/steps/Languages.h"

namespace kestrapine {
namespace {

using EditorLanguage = LanguageJourney;

TEST_P(EditorLanguage, EveryScreenAndPopupIsReadable) {
  // The second slot is filled to its limit of 100, and two spare boxes are owned, so trying to
  // place one more brings up the alert at the end.
  Json full = Json::array();
  for (int box = 0; box < 100; ++box) full.push_back(SavedItem(BasicBox));
  const Json save = {{"myDioramas", {SavedSlot(Json::array()), SavedSlot(full)}},
                     {"invenItems", {{BasicBox, 2}}}};
  Player player =
      PlayerInMain({.level = 3, .tutorial = 2, .save = save}, {.arguments = {"--language", GetParam()}});
  // Two toasts follow each other: the first is read after one second, the second at four.
  const auto readBothToasts = [&] {
    for (const double seconds : {1, 3}) {
      player.Wait(seconds);
      player.ExpectReadable();
    }
  };
  const auto tapAndRead = [&](const std::string& control) {
    player.Tap(control);
    player.Wait(0.4);
    player.ExpectReadable();
  };

  for (const char* control : {"myDioramasButton", "editButton"}) {
    player.Tap(control);
    readBothToasts();
  }
  tapAndRead("box001");
  for (const float way : {20, 20}) Hold(player, "moveYButton", {0, way});
  readBothToasts();
  player.Wait(3);

  for (const char* control :
       {"box002", "closeButton", "placedTab", "thumbnailButton", "closeButton", "slotButton", "slot2"})
    tapAndRead(control);
  tapAndRead("UnlockMyDioramaSlotPopup/card/buttons/closeButton");
  // Changes to the full slot. The box tapped next is refused, and the alert is the last text to
  // read.
  ChooseSlot(player, 1);
  tapAndRead("box001");
  EXPECT_TRUE(player.Sees("AlertPopup"));
}

INSTANTIATE_TEST_SUITE_P(In, EditorLanguage, EveryLanguage(), LanguageName);

}  // namespace
}  // namespace kestrapine
