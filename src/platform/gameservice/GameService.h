#pragma once

#include <string>

#include "engine/core/Task.h"
#include "platform/backend/Auth.h"

namespace kestrapine::platform {

/// The local player's account with the game service. It is made at the first sign-in and belongs to a
/// random key in the data folder; copying that file to another machine carries the account along.
class GameService {
 public:
  static constexpr const char* KeyFileName = "device-account.key";

  /// A sign-in asked for during another shares its result.
  static Task<User> SignIn();
  /// The key stays, so the next sign-in finds the same account.
  static void SignOut();
  /// Nothing until a sign-in has succeeded in this run.
  static const std::optional<User>& LocalPlayer();
  /// Empty while nobody is signed in.
  static std::string Token();

  /// A code for `Credential::FromAuthCode`.
  static Task<std::string> RequestServerAuthCode();
};

}  // namespace kestrapine::platform
