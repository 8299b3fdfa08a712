#pragma once

#include <string>

#include "server/Timestamps.h"

namespace kestrapine::server {

class Store;
class Transaction;

/// Counts wrong guesses at a secret. The count is in the store, so all server processes share it.
class Throttle {
 public:
  Throttle(Store& store, const std::string& subject, int allowedMisses, Time now);

  /// Throws a `Refusal` while the allowance is used up. Right guesses wait too, or they would stand out.
  void Check() const;
  void CountMiss() const;

  static void ForgetExpired(Transaction& transaction, Time now);

 private:
  Store& store;
  std::string digest;
  int allowedMisses;
  Time now;
};

}  // namespace kestrapine::server
