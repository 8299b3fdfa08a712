/*
 * Maps a failure's numeric code to the short name that completes the key of the player's error
 * text. Local network failures and server statuses share one switch, so their numbers must stay
 * distinct.
 */
#include "game/online/ErrorCode.h"

#include "platform/network/Network.h"
#include "server/Message.h"

namespace kestrapine {

std::string ErrorCode::Of(const Failure& failure) {
  using server::Status;
  switch (failure.code) {
    case platform::NoAnswer::Unreachable:
      // Asks for the network's state now, not when the request failed, to tell an offline player
      // from an unreachable server.
      return platform::Network::IsReachable() ? "unreachable" : "required_connection";
    case platform::NoAnswer::TimedOut:
      return "timed_out";
    case static_cast<int>(Status::SignedOut):
      return "signed_out";
    case static_cast<int>(Status::Forbidden):
      return "not_allowed";
    // Entries are what other players take away in the meantime.
    case static_cast<int>(Status::NotFound):
      return "entry_gone";
    case static_cast<int>(Status::Conflict):
      return "conflict";
    case static_cast<int>(Status::TooLarge):
      return "too_large";
    case static_cast<int>(Status::Throttled):
      return "throttled";
    default:
      // Also catches codes that have no case of their own.
      return "server";
  }
}

}  // namespace kestrapine
