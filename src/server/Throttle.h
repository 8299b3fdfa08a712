#pragma once

#include <string>

#include "server/Limits.h"
#include "server/Timestamps.h"

namespace kestrapine::server {

class Store;
class Transaction;

/// Counts what one subject does against an allowance. The count is in the store, so all server processes
/// share it, and taking one is a single step, so that callers at once cannot slip past it together.
class Throttle {
 public:
  Throttle(const std::string& subject, limits::Allowance allowance, Time now);

  /// Counts one more, or throws a `Refusal` while the allowance is used up. Goes with the transaction.
  void Take(Transaction& transaction) const;
  /// The same, committed at once: for a guess that is counted before it is checked.
  void Take(Store& store) const;
  /// For a guess that proved right. Right guesses are counted and refused like wrong ones until then, or
  /// they would stand out.
  void GiveBack(Transaction& transaction) const;

  static void ForgetExpired(Transaction& transaction, Time now);

 private:
  std::string digest;
  limits::Allowance allowance;
  Time now;
};

}  // namespace kestrapine::server
