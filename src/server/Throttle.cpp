/*
 * Keeps one row per subject in `misses`, under the subject's digest, with a count and the time its
 * window ends. Taking, giving back and clearing out are one statement each, so no count is read
 * here and written back later.
 */
#include "server/Throttle.h"

#include "server/Refusal.h"
#include "server/Secrets.h"
#include "server/store/Transaction.h"

namespace kestrapine::server {
namespace {

/// A count whose window has passed starts again at 1. Where the allowance is used up, nothing changes and
/// no row comes back.
constexpr Sql TakeOne =
    "INSERT INTO misses VALUES (:1, 1, :2) ON CONFLICT (subject) DO UPDATE SET"
    " count = CASE WHEN misses.expires <= :3 THEN 1 ELSE misses.count + 1 END,"
    " expires = CASE WHEN misses.expires <= :4 THEN excluded.expires ELSE misses.expires END"
    " WHERE misses.expires <= :5 OR misses.count < :6 RETURNING count";

}  // namespace

Throttle::Throttle(const std::string& subject, limits::Allowance allowance, Time now)
    : digest(Digest(subject)), allowance(allowance), now(now) {}

void Throttle::Take(Transaction& transaction) const {
  const std::string stored = ToStored(now);
  // The present time fills :3, :4 and :5. With an allowance of 3, takes return 1, 2 and 3; the
  // fourth fails `3 < 3` and returns no row.
  const auto taken = transaction.Value(TakeOne, {digest, ToStored(now + allowance.window), stored, stored,
                                                 stored, std::to_string(allowance.times)});
  Require(taken.has_value(), Status::Throttled, "too many attempts; try again later");
}

void Throttle::Take(Store& store) const {
  // A refusal leaves before the commit, when nothing has been counted.
  Transaction transaction(store, Access::Write);
  Take(transaction);
  transaction.Commit();
}

void Throttle::GiveBack(Transaction& transaction) const {
  // The window's end stays as it was, and a count of 0 or a missing row is left alone.
  transaction.Run("UPDATE misses SET count = count - 1 WHERE subject = :1 AND count > 0", {digest});
}

void Throttle::ForgetExpired(Transaction& transaction, Time now) {
  // The same bound as in `TakeOne`: a row deleted here would have started again at 1 anyway.
  transaction.Run("DELETE FROM misses WHERE expires <= :1", {ToStored(now)});
}

}  // namespace kestrapine::server
