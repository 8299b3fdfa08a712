#pragma once

#include <csignal>
#include <optional>
#include <string>

#include "tests/play/steps/ContestSteps.h"
#include "tests/support/ApiClient.h"
#include "tests/support/ReservedPort.h"
#include "tests/support/ServerProcess.h"

namespace kestrapine {

/// A server for journeys, with its operator and as many rivals as a test wants.
class ContestServer {
 public:
  std::string Url() const { return url; }
  int Port() const { return port; }
  ApiClient NewRival() const { return ApiClient::NewPlayer(port); }

  /// The first contest's entry of a new player. Gives its key.
  std::string AddEntry(const std::string& title) const {
    ApiClient rival = NewRival();
    return AddEntry(rival, title);
  }
  /// The same, of that player.
  static std::string AddEntry(ApiClient& author, const std::string& title) {
    const std::string key = author.ReserveKey();
    nlohmann::json patch = ApiClient::Submission(key);
    patch["meta/en/1/" + key]["t"] = title;
    author.Call("PATCH", "/db", patch);
    return key;
  }

  void CloseContest(const std::string& lang = "en") const {
    ServerProcess::Operate(store, {"close-contest", lang});
  }
  Json Get(const std::string& path) const {
    return Json::parse(ServerProcess::Operate(store, {"get", path}));
  }
  void Set(const std::string& path, const Json& value) const {
    ServerProcess::Operate(store, {"set", path, value.dump()});
  }

  void Stop() { process->Stop(SIGKILL); }
  /// At the address that the games know.
  void Restart() { process.emplace(store, port); }

 private:
  TestStore store;
  ReservedPort reserved;
  int port = reserved.Number();
  std::optional<ServerProcess> process{std::in_place, store, port};
  std::string url = process->Url();
};

}  // namespace kestrapine
