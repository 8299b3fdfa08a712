/*
 * Looks the token up at the first question about the caller and keeps the uid for later ones.
 */
#include "server/Caller.h"

#include "server/Refusal.h"

namespace kestrapine::server {

const std::string& Caller::Uid() {
  if (uid.empty()) uid = Accounts::Identify(transaction, request.token, Purpose::Database, now);
  return uid;
}

void Caller::MustBe(std::string_view owner) {
  Require(Uid() == owner, Status::Forbidden, "this belongs to another player");
}

}  // namespace kestrapine::server
