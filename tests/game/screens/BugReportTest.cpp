/*
 * With PATH narrowed to the test store's own folder, sending a bug report ends in a dialog that
 * gives the support address and a save key made of the letter c and seven digits.
 */
#include <cstdlib>

#include "engine/device/Device.h"
#include "engine/ui/Label.h"
#include "game/screens/BugReport.h"
#include "game/ui/DialogPopup.h"
#include "tests/game/online/OnlineFixture.h"

namespace kestrapine {
namespace {

using BugReportMail = OnlineFixture;

TEST_F(BugReportMail, WithoutAMailProgramTheAddressAndTheCodeAreShown) {
  setenv("PATH", store.folder.Path().c_str(), 1);
  Device::SetAttended(true);
  BugReport::Send();
  Exchange();
  const Ref<DialogPopup> alert = Scenes::Find<DialogPopup>();
  ASSERT_TRUE(alert);
  EXPECT_THAT(alert->messageText->Text(), testing::HasSubstr("support@kestrapine.example"));
  EXPECT_THAT(alert->messageText->Text(), testing::ContainsRegex("SaveData key: c[0-9]{7}"));
}

}  // namespace
}  // namespace kestrapine
