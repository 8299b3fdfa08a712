#pragma once

#include <string>

#include "engine/core/Result.h"

namespace kestrapine {

/// What the player is told of a failed request: the code of the text "ui.popup.error.{code}", one for each
/// cause that the player can act on. The failure's own words are for the log.
namespace ErrorCode {

/// Offline, an unreachable server, a time-out, an entry that is gone, a body too large, a conflict, a
/// refused sign-in or permission, too many tries, or a fault of the server.
std::string Of(const Failure& failure);

}  // namespace ErrorCode

}  // namespace kestrapine
