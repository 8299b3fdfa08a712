/*
 * Follows one gift from being remembered to being stamped on the server, with a save of the
 * player's data as the step that releases the stamp.
 */
#include "game/notices/GiftReceipts.h"
#include "tests/game/online/OnlineFixture.h"

namespace kestrapine {
namespace {

using GiftReceipt = OnlineFixture;

TEST_F(GiftReceipt, IsStampedOnlyOnceTheSaveThatHoldsTheGiftIsStored) {
  SignIn();
  const std::string gift = "gifts/" + DBManager::UserID() + "/a";
  Operate({"set", gift, R"({"type":"special","received_at":""})"});
  const auto isStamped = [&] {
    Exchange();
    // The command prints the stored value as quoted JSON with a newline, so the comparison
    // includes both.
    return Operate({"get", gift + "/received_at"}) != "\"\"\n";
  };

  GiftReceipts::Remember("a");
  GiftReceipts::Stamp("a");
  EXPECT_TRUE(GiftReceipts::Reconcile({{.ID = "a"}}).empty());
  EXPECT_FALSE(isStamped());

  PlayData::SaveData();
  EXPECT_TRUE(GiftReceipts::Reconcile({{.ID = "a"}}).empty());
  EXPECT_TRUE(isStamped());
}

}  // namespace
}  // namespace kestrapine
