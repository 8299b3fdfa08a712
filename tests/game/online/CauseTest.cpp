/*
 * Checks the table that turns a failure code and the kind of request into the cause a player is
 * told. The same code can mean different things, so each row pairs it with what was asked. The
 * message is the same in every row, so it cannot account for the differences.
 */
#include <gtest/gtest.h>

#include "game/online/Cause.h"
#include "platform/network/Transport.h"
#include "server/Message.h"

namespace kestrapine {
namespace {

using Asked = Cause::Asked;
using Kind = Cause::Kind;

TEST(Cause, EachRefusalMeansWhatItAnswers) {
  struct Case {
    int code;
    Asked asked;
    Kind kind;
  };
  const auto status = [](server::Status status) { return static_cast<int>(status); };
  using server::Status;
  // Conflict shows why the question matters: for a vote the contest has closed, for a saved game
  // the other one was played longer, and for a contest entry it stays a plain conflict. The
  // timeout and the refused name come from outside the server's status list.
  const Case cases[] = {
      {platform::NoAnswer::TimedOut, Asked::Vote, Kind::TimedOut},
      {status(Status::SignedOut), Asked::Password, Kind::WrongPassword},
      {status(Status::SignedOut), Asked::Other, Kind::SignedOut},
      {status(Status::SignedOut), Asked::SavedGame, Kind::SignedOut},
      {status(Status::Forbidden), Asked::Contest, Kind::NotAllowed},
      {status(Status::NotFound), Asked::Contest, Kind::EntryGone},
      {status(Status::NotFound), Asked::Vote, Kind::EntryGone},
      {status(Status::NotFound), Asked::SavedGame, Kind::NothingSaved},
      {status(Status::NotFound), Asked::Password, Kind::Server},
      {status(Status::NotFound), Asked::Other, Kind::Server},
      {status(Status::Conflict), Asked::Vote, Kind::ContestClosed},
      {status(Status::Conflict), Asked::SavedGame, Kind::PlayedLonger},
      {status(Status::Conflict), Asked::Contest, Kind::Conflict},
      {status(Status::TooLarge), Asked::Contest, Kind::TooLarge},
      {status(Status::TooLarge), Asked::Vote, Kind::EntryFull},
      {Cause::RefusedName, Asked::Contest, Kind::NameRefused},
      {status(Status::Throttled), Asked::Password, Kind::Throttled},
      {status(Status::Malformed), Asked::Other, Kind::Server},
      {status(Status::Fault), Asked::Vote, Kind::Server},
  };
  for (const Case& each : cases) {
    // A kind converts to a cause, which lets the two be compared directly. The failure text names
    // the code, the question and the cause actually given.
    const Cause cause = Cause::Of({.message = "refused", .code = each.code}, each.asked);
    EXPECT_EQ(cause, each.kind) << each.code << " to " << static_cast<int>(each.asked) << " is "
                                << cause.Name();
  }
}

}  // namespace
}  // namespace kestrapine
