#include "server/Repeats.h"

#include "server/Path.h"
#include "server/Refusal.h"
#include "server/Secrets.h"
#include "server/store/Transaction.h"

namespace kestrapine::server {
namespace {

/// Far longer than a caller keeps trying.
constexpr std::chrono::hours Lifetime(24);

}  // namespace

Repeats::Repeats(Transaction& transaction, const std::string& uid, const std::string& key,
                 std::string_view request)
    : transaction(transaction), subject(Digest(uid + '/' + key)), request(Digest(request)) {
  Require(IsPlainKey(key), Status::Malformed, "an idempotency key is a plain key");
}

std::optional<std::string> Repeats::Earlier() const {
  const std::vector<Row> rows =
      transaction.Rows(2, "SELECT request, answer FROM repeats WHERE subject = :1", {subject});
  if (rows.empty()) return std::nullopt;
  Require(rows[0][0] == request, Status::Malformed, "the idempotency key was sent with another request");
  return rows[0][1];
}

void Repeats::Remember(const std::string& answer, Time now) const {
  // The claim and the answer are one step: a claim of the same key from another request, which waits here
  // for the first to end when they come at once, changes nothing and undoes its own write.
  const std::optional<std::string> claimed = transaction.Value(
      "INSERT INTO repeats VALUES (:1, :2, :3, :4) ON CONFLICT (subject) DO UPDATE"
      " SET answer = excluded.answer, expires = excluded.expires WHERE repeats.request = excluded.request"
      " RETURNING subject",
      {subject, request, answer, ToStored(now + Lifetime)});
  Require(claimed.has_value(), Status::Malformed, "the idempotency key was sent with another request");
}

void Repeats::ForgetExpired(Transaction& transaction, Time now) {
  transaction.Run("DELETE FROM repeats WHERE expires <= :1", {ToStored(now)});
}

}  // namespace kestrapine::server
