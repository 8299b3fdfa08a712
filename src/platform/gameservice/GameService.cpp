/*
 * Signs the local player in with a random key from a private file and remembers the player until a
 * sign-out or a refusal of the token. SignIn posts the key and puts the resulting user into one
 * shared State. RequestServerAuthCode then sends that player's token to obtain a code for signing
 * in to the back end.
 */
#include "platform/gameservice/GameService.h"

#include <nlohmann/json.hpp>

#include "platform/backend/PrivateFile.h"
#include "platform/backend/Snapshot.h"
#include "platform/network/Network.h"
#include "server/Secrets.h"

namespace kestrapine::platform {
namespace {

using server::Method;

constexpr std::size_t KeyBytes = 32;

struct State : Object {
  State() {
    Network::tokenRefused.Connect(this, [this](const std::string& token) {
      // Auth listens to the same signal for its own session, so only a match with the player's
      // token counts.
      if (player && player->token == token) player.reset();
    });
  }

  std::optional<User> player;
  std::optional<Task<User>> signIn;
};

State& TheState() {
  static State state;
  return state;
}

/// A damaged key is left as it is for the server to refuse: replacing it would lose the account.
std::string ReadOrMakeKey() {
  const PrivateFile file(GameService::KeyFileName);
  std::string key = file.Read();
  if (key.empty()) {
    key = server::RandomHex(KeyBytes);
    // Written before it is sent: if the write throws, no account is made for a key that would be
    // lost.
    file.Write(key + '\n');
  }
  // Drops the line break written above or added by an editor. A new key has none, and npos then
  // keeps all of it.
  return key.substr(0, key.find_first_of("\r\n"));
}

Task<User> SendKey() {
  // The key is read or made before the request exists, so a disk error has to be turned into a
  // failed task here.
  try {
    return Network::Send<User>({Method::Post, "/game-service/signin", ToJsonText({{"key", ReadOrMakeKey()}})},
                               [](const Reply& reply) { return User::Parse(reply.body); });
  } catch (const std::system_error& error) {
    return FailedTask<User>(error.what());
  }
}

}  // namespace

Task<User> GameService::SignIn() {
  State& state = TheState();
  // At a first run, two sign-ins at once thus share one key and one request. A finished task is
  // not reused, so a failed sign-in can be tried again.
  if (state.signIn && !state.signIn->IsFinished()) return *state.signIn;
  state.signIn = SendKey();
  state.signIn->Then(&state, [&state](const Result<User>& player) {
    // A failed sign-in leaves an earlier player in place.
    if (player) state.player = *player;
  });
  return *state.signIn;
}

void GameService::SignOut() {
  TheState().player.reset();
}

const std::optional<User>& GameService::LocalPlayer() {
  return TheState().player;
}

std::string GameService::Token() {
  return LocalPlayer() ? LocalPlayer()->token : "";
}

Task<std::string> GameService::RequestServerAuthCode() {
  return Network::Send<std::string>(
      {Method::Post, "/game-service/auth-code", "", Token()},
      [](const Reply& reply) { return Snapshot::Parse(reply.body)["code"].Text(); });
}

}  // namespace kestrapine::platform
