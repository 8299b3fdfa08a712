#include "game/online/Cause.h"

#include <array>

#include "game/text/Locale.h"
#include "platform/network/Network.h"
#include "server/Message.h"

namespace kestrapine {
namespace {

struct Words {
  const char* name;
  const char* textKey;
};

/// In the order of `Cause::Kind`.
constexpr std::array<Words, 18> WordsOf = {{
    {"", ""},
    {"required_connection", "ui.popup.error.required_connection"},
    {"unreachable", "ui.popup.error.unreachable"},
    {"timed_out", "ui.popup.error.timed_out"},
    {"server", "ui.popup.error.server"},
    {"signed_out", "ui.popup.error.signed_out"},
    {"wrong_password", "ui.popup.error.wrong_password"},
    {"cancelled", "ui.popup.error.cancelled"},
    {"not_allowed", "ui.popup.error.not_allowed"},
    {"throttled", "ui.popup.error.throttled"},
    {"too_large", "ui.popup.error.too_large"},
    {"entry_full", "ui.popup.error.entry_full"},
    {"name_refused", "ui.popup.check_nickname.refused.msg"},
    {"conflict", "ui.popup.error.conflict"},
    {"entry_gone", "ui.popup.error.entry_gone"},
    {"contest_closed", "ui.popup.contest.vote_late.msg"},
    {"nothing_saved", ""},
    {"cloud_played_longer", "ui.popup.error.cloud_played_longer"},
}};

const Words& WordsFor(Cause::Kind kind) {
  return WordsOf.at(static_cast<std::size_t>(kind));
}

}  // namespace

Cause Cause::Of(const Failure& failure, Asked asked) {
  using server::Status;
  switch (failure.code) {
    case platform::NoAnswer::Unreachable:
      return platform::Network::IsReachable() ? Kind::Unreachable : Kind::Offline;
    case platform::NoAnswer::TimedOut:
      return Kind::TimedOut;
    case static_cast<int>(Status::SignedOut):
      return asked == Asked::Password ? Kind::WrongPassword : Kind::SignedOut;
    case static_cast<int>(Status::Forbidden):
      return Kind::NotAllowed;
    case static_cast<int>(Status::NotFound):
      if (asked == Asked::Contest || asked == Asked::Vote) return Kind::EntryGone;
      // Elsewhere the game asked for a route that this server does not have.
      return asked == Asked::SavedGame ? Kind::NothingSaved : Kind::Server;
    case static_cast<int>(Status::Conflict):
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
      return Kind::Server;
  }
}

bool Cause::IsConnection() const {
  return kind == Kind::Offline || kind == Kind::Unreachable || kind == Kind::TimedOut || kind == Kind::Server;
}

bool Cause::EndsVoting() const {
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
  return key.empty() ? "" : Locale::Get(key);
}

}  // namespace kestrapine
