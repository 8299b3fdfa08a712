#pragma once

#include <optional>
#include <string>

#include "server/Timestamps.h"

namespace kestrapine::server {

class Transaction;

/// What a player's request under an idempotency key was answered, so that sending it again, as a caller
/// does who has not heard back, gets the same answer and writes nothing twice. A key is kept for a day.
class Repeats {
 public:
  /// The key is the caller's own; `request` is what the key was sent with, such as the path and the body.
  /// Throws a `Refusal` for a key that is not plain.
  Repeats(Transaction& transaction, const std::string& uid, const std::string& key, std::string_view request);

  /// The first answer, when the key has been answered. Throws a `Refusal` when it came with another request.
  std::optional<std::string> Earlier() const;
  /// In the same transaction as the write that it answers. Takes the place of an earlier answer to the
  /// same request; throws a `Refusal` when the key has gone with another, so that the write is undone.
  void Remember(const std::string& answer, Time now) const;

  static void ForgetExpired(Transaction& transaction, Time now);

 private:
  Transaction& transaction;
  std::string subject;
  std::string request;
};

}  // namespace kestrapine::server
