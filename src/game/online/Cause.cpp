/*
 * Turns a failed request into a cause that the game can name, explain and act on. Of maps the
 * failure's code to a kind, with the help of what was asked, because one status can mean different
 * things to the player. WordsFor then gives each kind a name and the key of its text, and Text
 * looks that key up in the current language.
 */
#include "game/online/Cause.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/text/Locale.h"
#include "platform/network/Network.h"
#include "server/Message.h"

namespace kestrapine {
namespace {

struct Words {
  const char* name;
  const char* textKey;
};

// A switch with no default, so that the compiler names a kind left out.
Words WordsFor(Cause::Kind kind) {
  using Kind = Cause::Kind;
  // Some kinds, such as NameRefused and ContestClosed, borrow the text of another dialog, so a
  // change to that text shows here as well.
  switch (kind) {
    case Kind::None:
      return {"", ""};
    case Kind::Offline:
      return {"required_connection", "ui.popup.error.required_connection"};
    case Kind::Unreachable:
      return {"unreachable", "ui.popup.error.unreachable"};
    case Kind::TimedOut:
      return {"timed_out", "ui.popup.error.timed_out"};
    case Kind::Server:
      return {"server", "ui.popup.error.server"};
    case Kind::SignedOut:
      return {"signed_out", "ui.popup.error.signed_out"};
    case Kind::WrongPassword:
      return {"wrong_password", "ui.popup.error.wrong_password"};
    case Kind::Cancelled:
      return {"cancelled", "ui.popup.error.cancelled"};
    case Kind::NotAllowed:
      return {"not_allowed", "ui.popup.error.not_allowed"};
    case Kind::Throttled:
      return {"throttled", "ui.popup.error.throttled"};
    case Kind::TooLarge:
      return {"too_large", "ui.popup.error.too_large"};
    case Kind::EntryFull:
      return {"entry_full", "ui.popup.error.entry_full"};
    case Kind::NameRefused:
      return {"name_refused", "ui.popup.check_nickname.refused.msg"};
    case Kind::Conflict:
      return {"conflict", "ui.popup.error.conflict"};
    case Kind::EntryGone:
      return {"entry_gone", "ui.popup.error.entry_gone"};
    case Kind::ContestClosed:
      return {"contest_closed", "ui.popup.contest.vote_late.msg"};
    case Kind::NothingSaved:
      return {"nothing_saved", ""};
    case Kind::PlayedLonger:
      return {"cloud_played_longer", "ui.popup.error.cloud_played_longer"};
  }
  // Reached only by a value that has no case above.
  throw std::invalid_argument(fmt::format("no words for cause {}", static_cast<int>(kind)));
}

}  // namespace

Cause Cause::Of(const Failure& failure, Asked asked) {
  using server::Status;
  // Codes of the platform and statuses of the server share this one switch, so their numbers must
  // not overlap: a duplicate case would not compile.
  switch (failure.code) {
    case platform::NoAnswer::Unreachable:
      // The network is checked now, not when the request failed, so a connection that has come
      // back in between gives Unreachable.
      return platform::Network::IsReachable() ? Kind::Unreachable : Kind::Offline;
    case platform::NoAnswer::TimedOut:
      return Kind::TimedOut;
    case static_cast<int>(Status::SignedOut):
      // When a password was asked about, this status means that it was wrong, not that the session
      // has ended.
      return asked == Asked::Password ? Kind::WrongPassword : Kind::SignedOut;
    case static_cast<int>(Status::Forbidden):
      return Kind::NotAllowed;
    case static_cast<int>(Status::NotFound):
      if (asked == Asked::Contest || asked == Asked::Vote) return Kind::EntryGone;
      // Elsewhere it is a gift or a picture that is no longer there, or a route that this server lacks:
      // nothing the player can mend, so it is told as the server's fault.
      return asked == Asked::SavedGame ? Kind::NothingSaved : Kind::Server;
    case static_cast<int>(Status::Conflict):
      // For a vote a conflict means that the contest has closed, for a saved game that the cloud's
      // copy was played longer.
      if (asked == Asked::Vote) return Kind::ContestClosed;
      return asked == Asked::SavedGame ? Kind::PlayedLonger : Kind::Conflict;
    case static_cast<int>(Status::TooLarge):
      // The game sends no comment longer than the server takes.
      return asked == Asked::Vote ? Kind::EntryFull : Kind::TooLarge;
    case RefusedName:
      return Kind::NameRefused;
    case static_cast<int>(Status::Throttled):
      return Kind::Throttled;
    default:
      // An unknown code counts as the server's fault, and so as a connection problem in
      // IsConnection.
      return Kind::Server;
  }
}

bool Cause::IsConnection() const {
  return kind == Kind::Offline || kind == Kind::Unreachable || kind == Kind::TimedOut || kind == Kind::Server;
}

bool Cause::EndsVoting() const {
  // A vote answered with Conflict or NotFound ends the voting; one answered with Throttled does
  // not.
  return kind == Kind::ContestClosed || kind == Kind::EntryGone;
}

const char* Cause::Name() const {
  return WordsFor(kind).name;
}

const char* Cause::TextKey() const {
  return WordsFor(kind).textKey;
}

std::string Cause::Text() const {
  const std::string key = TextKey();
  // A kind without a key gives an empty text, and Locale is not asked.
  return key.empty() ? "" : Locale::Get(key);
}

}  // namespace kestrapine
