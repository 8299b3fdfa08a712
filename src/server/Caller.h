#pragma once

#include <string>

#include "server/Accounts.h"
#include "server/Message.h"

namespace kestrapine::server {

/// Whoever sent a request. The token is looked up only when a rule asks who that is.
class Caller {
 public:
  Caller(Transaction& transaction, const Request& request, Time now)
      : transaction(transaction), request(request), now(now) {}

  /// Throws a `Refusal` when the caller is not signed in.
  const std::string& Uid();

  /// Throws a `Refusal` unless the caller is this player.
  void MustBe(std::string_view owner);

  /// Where the request came from, which what is stored is counted against.
  const std::string& Address() const { return request.client; }

 private:
  Transaction& transaction;
  const Request& request;
  Time now;
  std::string uid;
};

}  // namespace kestrapine::server
