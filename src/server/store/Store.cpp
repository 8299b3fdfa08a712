/*
 * Creates the tables or brings them up to date when a store is opened, and keeps a pool of idle
 * connections. The constructor does all schema work in one exclusive transaction, so processes
 * that start together take turns and a failure leaves the store as it was. Each `Transaction` asks
 * the pool for a connection first and gives it back when it ends without a failure.
 */
#include "server/store/Store.h"

#include <span>

#include "server/store/Transaction.h"

namespace kestrapine::server {
namespace {

// Paths are compared byte by byte, which SQLite does unasked.
constexpr Sql SqliteNodes =
    "CREATE TABLE nodes (path TEXT PRIMARY KEY, value TEXT NOT NULL, ordering TEXT) WITHOUT ROWID";
constexpr Sql PostgresNodes =
    "CREATE TABLE nodes (path TEXT COLLATE \"C\" PRIMARY KEY, value TEXT NOT NULL,"
    " ordering TEXT COLLATE \"C\")";

// This makes version 1, and new stores go through the upgrades as well. An edit here would not
// reach stores that already exist, so a change of tables belongs in a new step of `Upgrades`.
constexpr Sql Schema[] = {
    "CREATE INDEX nodes_by_ordering ON nodes (ordering) WHERE ordering IS NOT NULL",
    "CREATE TABLE pictures (path TEXT PRIMARY KEY, base64 TEXT NOT NULL)",
    "CREATE TABLE accounts (login TEXT PRIMARY KEY, uid TEXT NOT NULL UNIQUE, name TEXT NOT NULL,"
    " password_hash TEXT NOT NULL)",
    "CREATE TABLE tokens (digest TEXT PRIMARY KEY, purpose TEXT NOT NULL, uid TEXT NOT NULL,"
    " expires BIGINT NOT NULL)",
    "CREATE INDEX tokens_by_expiry ON tokens (expires)",
    "CREATE TABLE misses (subject TEXT PRIMARY KEY, count BIGINT NOT NULL, expires BIGINT NOT NULL)",
    "CREATE INDEX misses_by_expiry ON misses (expires)",
    "CREATE TABLE entry_keys (contest TEXT NOT NULL, number BIGINT NOT NULL, uid TEXT NOT NULL,"
    " PRIMARY KEY (contest, number))",
    "CREATE TABLE unused_entry_keys (contest TEXT NOT NULL, uid TEXT NOT NULL, number BIGINT NOT NULL,"
    " PRIMARY KEY (contest, uid))",
    "CREATE TABLE saved_games (uid TEXT NOT NULL, slot TEXT NOT NULL, revision BIGINT NOT NULL,"
    " played_seconds BIGINT NOT NULL, description TEXT NOT NULL, base64 TEXT NOT NULL, PRIMARY KEY (uid, "
    "slot))",
    "INSERT INTO schema_version VALUES (1)",
};

/// What each version adds to the one before, from version 2 on. A store of an earlier version is brought
/// up to date when it is opened.
constexpr Sql Version2[] = {
    "CREATE TABLE repeats (subject TEXT PRIMARY KEY, request TEXT NOT NULL, answer TEXT NOT NULL,"
    " expires BIGINT NOT NULL)",
    "CREATE INDEX repeats_by_expiry ON repeats (expires)", "UPDATE schema_version SET version = 2"};
/// For the sessions of one account, the oldest of which go as another starts.
constexpr Sql Version3[] = {"CREATE INDEX tokens_by_account ON tokens (uid, purpose, expires)",
                            "UPDATE schema_version SET version = 3"};
// Element i leads from version i + 1 to i + 2, so the order is fixed and each step must set its
// version itself.
constexpr std::span<const Sql> Upgrades[] = {Version2, Version3};

}  // namespace

Store::Store(std::string where) : location(std::move(where)), dialect(Connection::DialectOf(location)) {
  Transaction transaction(*this, Access::Exclusive);
  transaction.Run("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
  if (!transaction.Value("SELECT version FROM schema_version")) {
    transaction.Run(transaction.Choose(SqliteNodes, PostgresNodes));
    for (Sql statement : Schema) transaction.Run(statement);
  }
  const std::int64_t version = std::stoll(transaction.Value("SELECT version FROM schema_version").value());
  // A store at version 2 starts with next = 3, runs `Upgrades[1]` and stops at next = 4, since 4 -
  // 2 is not below 2.
  for (std::int64_t next = version + 1; next - 2 < std::ssize(Upgrades); ++next) {
    for (Sql statement : Upgrades[next - 2]) transaction.Run(statement);
  }
  transaction.Commit();
}

std::unique_ptr<Connection> Store::TakeIdle() {
  const std::scoped_lock lock(idleMutex);
  if (idle.empty()) return nullptr;
  std::unique_ptr<Connection> connection = std::move(idle.back());
  idle.pop_back();
  return connection;
}

// Nothing caps the pool; it can grow to the largest number of transactions that were open at once.
void Store::GiveBack(std::unique_ptr<Connection> connection) {
  const std::scoped_lock lock(idleMutex);
  idle.push_back(std::move(connection));
}

}  // namespace kestrapine::server
