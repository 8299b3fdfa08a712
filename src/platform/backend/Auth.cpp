/*
 * Holds the signed-in user in one Session object, which also keeps a copy in a private file.
 * SignIn posts a credential, parses the reply into a User and hands it to the Session, which
 * stores it and emits stateChanged. RestoreSession takes the user from the file instead, without
 * asking the server. When the network reports a refused token, the Session drops the user and the
 * file if the token is its own.
 */
#include "platform/backend/Auth.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/backend/PrivateFile.h"
#include "platform/backend/Snapshot.h"
#include "platform/network/Network.h"
#include "server/Path.h"

namespace kestrapine::platform {
namespace {

constexpr const char* SessionFileName = "session.json";

Task<User> RequestUser(const std::string& route, const std::string& body) {
  return Network::Send<User>({server::Method::Post, route, body},
                             [](const Reply& reply) { return User::Parse(reply.body); });
}

class Session : public Object {
 public:
  Session() { Network::tokenRefused.Connect(this, &Session::EndIfHolding); }

  void Begin(const User& newUser) {
    user = newUser;
    LogExceptions([this] {
      // The names uid, name and token are those that User::Parse reads, so Restore can hand it the
      // stored text unchanged.
      PrivateFile(SessionFileName)
          .Write(ToJsonText({{"server", Network::ServerUrl()},
                             {"uid", user->id},
                             {"name", user->displayName},
                             {"token", user->token}}));
    });
    Auth::stateChanged.Emit();
  }

  void Restore() {
    const std::string stored = PrivateFile(SessionFileName).Read();
    // A session stored for another server URL is ignored, but its file stays. The test for empty
    // text comes first because parsing it would throw.
    if (stored.empty() || Snapshot::Parse(stored)["server"].Text() != Network::ServerUrl()) return;
    user = User::Parse(stored);
    Auth::stateChanged.Emit();
  }

  std::optional<User> user;

 private:
  void EndIfHolding(const std::string& token) {
    // A refusal can arrive late, for a token that a newer sign-in has already replaced, and must
    // not end the newer session.
    if (!user || user->token != token) return;
    user.reset();
    LogExceptions([] { PrivateFile(SessionFileName).Remove(); });
    Auth::stateChanged.Emit();
  }
};

// The Session is built at the first call, and listens for refused tokens only from then on.
Session& TheSession() {
  static Session session;
  return session;
}

}  // namespace

User User::Parse(std::string_view json) {
  const Snapshot answer = Snapshot::Parse(json);
  User user{answer["uid"].Text(), answer["name"].Text(), answer["token"].Text()};
  // Members that are missing read as empty texts, so this check is what rejects JSON of another
  // shape. The display name is not checked and may be empty.
  if (!server::IsPlainKey(user.id) || !server::IsPlainKey(user.token))
    throw std::runtime_error("not a session");
  return user;
}

Credential Credential::FromEmail(const std::string& email, const std::string& password) {
  Credential credential;
  credential.route = "/auth/signin";
  credential.body = ToJsonText({{"email", email}, {"password", password}});
  return credential;
}

Credential Credential::FromAuthCode(const std::string& code) {
  Credential credential;
  credential.route = "/auth/redeem";
  credential.body = ToJsonText({{"code", code}});
  return credential;
}

void Auth::RestoreSession() {
  try {
    TheSession().Restore();
  } catch (const std::exception&) {
    // The reason is left out, as it could quote the token.
    Log::Warning("The stored session cannot be read; the player will sign in again");
  }
}

const std::optional<User>& Auth::CurrentUser() {
  return TheSession().user;
}

std::string Auth::Token() {
  return CurrentUser() ? CurrentUser()->token : "";
}

Task<User> Auth::SignIn(const Credential& credential) {
  const Task<User> task = RequestUser(credential.route, credential.body);
  // Attached before the caller gets the task, and so ahead of any continuation that the caller
  // adds.
  task.Then(&TheSession(), [](const Result<User>& user) {
    if (user) TheSession().Begin(*user);
  });
  return task;
}

Task<User> Auth::CreateUser(const std::string& email, const std::string& password) {
  // Only the body of the credential is used here; its sign-in route is left aside.
  return RequestUser("/auth/signup", Credential::FromEmail(email, password).body);
}

}  // namespace kestrapine::platform
