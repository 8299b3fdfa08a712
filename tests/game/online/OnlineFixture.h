#pragma once

#include <csignal>

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "game/online/DBManager.h"
#include "game/player/PlayData.h"
#include "platform/network/Network.h"
#include "tests/game/ui/SceneFixture.h"
#include "tests/support/ServerProcess.h"

namespace kestrapine {

/// Records what a callback is called with.
template <class... Args>
class Answers : public Object {
 public:
  template <class... Given>
  operator Callback<Given...>() {
    return {this, [this](Given... given) { calls.emplace_back(given...); }};
  }

  /// The arguments of the only call; throws unless there was exactly one.
  const std::tuple<Args...>& Only() const {
    if (calls.size() != 1) throw std::runtime_error(fmt::format("Answered {} times", calls.size()));
    return calls[0];
  }
  auto Value() const { return std::get<0>(Only()); }

  std::vector<std::tuple<Args...>> calls;
};

using Outcome = Answers<bool, std::string>;
using SignedIn = Answers<bool, Cause>;

/// So that a failed expectation names the cause.
inline void PrintTo(const Cause& cause, std::ostream* out) {
  *out << (cause == Cause::Kind::None ? "none" : cause.Name());
}

/// A scene with a save, and a server process that the game is connected to.
class OnlineFixture : public SceneFixture {
 protected:
  OnlineFixture() {
    PlayData::Load();
    db->Initialize();
  }

  /// Runs frames as the driver does, until any chain of requests has ended.
  void Exchange(int frames = 20) {
    for (int frame = 0; frame < frames; ++frame) {
      platform::Network::AwaitRequests();
      Step();
    }
  }

  /// Runs an operation that must succeed, and gives its result.
  template <class T, class Operation, class... Args>
  T Ask(Operation operation, Args... args) {
    Answers<T> result;
    (*db.*operation)(args..., result, {});
    Exchange();
    return result.Value();
  }

  void SignIn() {
    SignedIn outcome;
    db->SignIn(outcome);
    Exchange();
    ASSERT_EQ(outcome.Only(), std::tuple(true, Cause()));
  }

  std::string Operate(std::vector<std::string> command) {
    return ServerProcess::Operate(store, std::move(command));
  }

  TestStore store;
  ServerProcess server{store};
  std::optional<platform::Network> network{server.Url()};
  Ref<DBManager> db = DBManager::Instance();
};

}  // namespace kestrapine
