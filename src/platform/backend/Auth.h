#pragma once

#include <optional>
#include <string>

#include "engine/core/Task.h"

namespace kestrapine::platform {

struct User {
  std::string id;
  std::string displayName;
  std::string token;

  /// From the answer to a sign-in. Throws when it is not one.
  static User Parse(std::string_view json);
};

/// Proof of who the player is.
class Credential {
 public:
  static Credential FromEmail(const std::string& email, const std::string& password);
  /// The game service's server auth code, which works once.
  static Credential FromAuthCode(const std::string& code);

 private:
  friend class Auth;

  std::string route;
  std::string body;
};

/// Who is signed in to the back end. A session is kept between runs, for the server that granted it, and
/// ends when that server refuses it.
class Auth {
 public:
  /// Takes up the session of an earlier run.
  static void RestoreSession();

  static const std::optional<User>& CurrentUser();
  /// Empty while nobody is signed in.
  static std::string Token();
  static inline Signal<> stateChanged;

  /// The user is the current one by the time the task finishes.
  static Task<User> SignIn(const Credential& credential);
  /// Makes the account without signing in to it.
  static Task<User> CreateUser(const std::string& email, const std::string& password);
};

}  // namespace kestrapine::platform
