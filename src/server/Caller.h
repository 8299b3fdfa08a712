#pragma once

#include <string>

#include "server/Accounts.h"

namespace kestrapine::server {

/// Whoever sent a request. The token is looked up only when a rule asks who that is.
class Caller {
 public:
  Caller(Transaction& transaction, const std::string& token, Time now)
      : transaction(transaction), token(token), now(now) {}

  /// Throws a `Refusal` when the caller is not signed in.
  const std::string& Uid();

  /// Throws a `Refusal` unless the caller is this player.
  void MustBe(std::string_view owner);

 private:
  Transaction& transaction;
  const std::string& token;
  Time now;
  std::string uid;
};

}  // namespace kestrapine::server
