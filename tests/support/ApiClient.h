#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/HttpConnection.h"

namespace kestrapine {

/// Someone who talks to a server directly rather than through the game. Contests are the English ones.
class ApiClient {
 public:
  /// Not signed in.
  explicit ApiClient(int port, const char* from = "127.0.0.1")
      : connection(std::make_unique<HttpConnection>(port, from)) {}
  /// Signed in to a new account.
  static ApiClient NewPlayer(int port);

  /// "$me" in the target and the body stands for this client's uid. `fields` are further header lines, each
  /// with its line end.
  HttpAnswer Send(const std::string& method, const std::string& target, const std::string& body = "",
                  const std::string& fields = "");
  /// The answer's JSON. Throws for an error, as do the steps below.
  nlohmann::json Call(const std::string& method, const std::string& target,
                      const nlohmann::json& body = nullptr);
  nlohmann::json Get(const std::string& target) { return Call("GET", target); }

  std::string ReserveKey(int contest = 1);
  /// Gives the entry's key.
  std::string Submit(int contest = 1);
  void Like(const std::string& key, int contest = 1);

  /// The patches at the root that submit and withdraw.
  static nlohmann::json Submission(const std::string& key, int contest = 1);
  static nlohmann::json Withdrawal(const std::string& key, int contest = 1);

  std::string uid;
  std::string token;

 private:
  std::unique_ptr<HttpConnection> connection;
};

}  // namespace kestrapine
