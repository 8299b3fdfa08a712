#include "server/Throttle.h"

#include "server/Refusal.h"
#include "server/Secrets.h"
#include "server/store/Transaction.h"

namespace kestrapine::server {
namespace {

/// Counted from the first miss.
constexpr std::chrono::minutes Window(5);

}  // namespace

Throttle::Throttle(Store& store, const std::string& subject, int allowedMisses, Time now)
    : store(store), digest(Digest(subject)), allowedMisses(allowedMisses), now(now) {}

void Throttle::Check() const {
  Transaction transaction(store, Access::Read);
  const auto misses = transaction.Value("SELECT count FROM misses WHERE subject = :1 AND expires > :2",
                                        {digest, ToStored(now)});
  Require(!misses || std::stoll(*misses) < allowedMisses, Status::Throttled,
          "too many attempts; try again later");
}

void Throttle::CountMiss() const {
  Transaction transaction(store, Access::Write);
  transaction.Run("DELETE FROM misses WHERE subject = :1 AND expires <= :2", {digest, ToStored(now)});
  transaction.Run(
      "INSERT INTO misses VALUES (:1, 1, :2) ON CONFLICT (subject) DO UPDATE SET count = misses.count + 1",
      {digest, ToStored(now + Window)});
  transaction.Commit();
}

void Throttle::ForgetExpired(Transaction& transaction, Time now) {
  transaction.Run("DELETE FROM misses WHERE expires <= :1", {ToStored(now)});
}

}  // namespace kestrapine::server
