/*
 * Opens a transaction for each operation on the one store and turns failures into answers or
 * reports. A request goes to a Router of its own, while upkeep and the operators' calls work on
 * the store directly. Changes are made first and committed last, so an exception on the way skips
 * the commit.
 */
#include "server/Backend.h"

#include "server/Accounts.h"
#include "server/Contest.h"
#include "server/Refusal.h"
#include "server/Repeats.h"
#include "server/Router.h"
#include "server/Throttle.h"
#include "server/store/Store.h"

namespace kestrapine::server {
namespace {

std::string CurrentContestNumber(Store& store, const std::string& language) {
  Transaction transaction(store, Access::Read);
  return Contest::Current(transaction, language).Number();
}

}  // namespace

Backend::Backend(BackendOptions given)
    : options(std::move(given)), store(std::make_unique<Store>(options.store)) {
  // Exclusive, since StartFirstOnes looks before it writes and other back ends may be starting on
  // the same store.
  Transaction transaction(*store, Access::Exclusive);
  Contest::StartFirstOnes(transaction, options.clock());
  transaction.Commit();
}

Backend::~Backend() = default;

Response Backend::Handle(const Request& request) {
  try {
    return Router(*store, request, options.clock()).Answer();
  } catch (const Refusal& refusal) {
    // Only a refusal's own text reaches the caller. Any other exception goes to Report, and the
    // caller gets a fixed sentence.
    return Response::Error(refusal.status, refusal.what());
  } catch (const std::exception& fault) {
    Report(fault);
    return Response::Error(Status::Fault, "the server could not answer");
  }
}

void Backend::RunUpkeep() {
  try {
    const Time now = options.clock();
    CloseOverdueContests(*store, now);
    Transaction transaction(*store, Access::Write);
    transaction.Lock({"upkeep"});
    Accounts::ForgetExpired(transaction, now);
    Throttle::ForgetExpired(transaction, now);
    Repeats::ForgetExpired(transaction, now);
    transaction.Commit();
  } catch (const std::exception& fault) {
    Report(fault);
  }
}

std::string Backend::Get(const std::string& path) {
  Transaction transaction(*store, Access::Read);
  return Tree(transaction).ReadText(Path::Parse(path));
}

void Backend::Set(const std::string& path, const std::string& value) {
  std::vector<Change> changes;
  // Path and JSON are parsed before exclusive access is asked for, so malformed input throws
  // without holding anyone up.
  changes.push_back({Path::Parse(path), ParseJson(value)});
  Transaction transaction(*store, Access::Exclusive);
  Tree(transaction).Write(changes);
  transaction.Commit();
}

std::string Backend::CloseContest(const std::string& language) {
  // Chosen before waiting for the lock, so that two closings at once do not also close the next contest.
  const std::string number = CurrentContestNumber(*store, language);
  Transaction transaction(*store, Access::Exclusive);
  Contest contest(transaction, language, number);
  // If two calls both chose "4", the first closes it and makes 5 current. The second then finds 4
  // no longer current, changes nothing and still returns "4".
  if (contest.IsCurrent()) contest.Close(options.clock());
  transaction.Commit();
  return number;
}

void Backend::Report(const std::exception& fault) const {
  if (options.onFault) options.onFault(fault.what());
}

}  // namespace kestrapine::server
