/*
 * Runs one database transaction on a connection borrowed from the `Store`. The constructor begins
 * it and takes the lock that its access needs, and the destructor rolls back unless `Commit`
 * succeeded, then returns the connection. The `sqliteWriter` mutex is released after that, so the
 * next writer finds the transaction ended.
 */
#include "server/store/Transaction.h"

#include "server/store/Store.h"

namespace kestrapine::server {

Transaction::Transaction(Store& store, Access access) : store(store) {
  if (access == Access::Read) {
    Begin(Choose("BEGIN", "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
  } else if (store.dialect == Dialect::Sqlite) {
    sqliteWriter = std::unique_lock(store.sqliteWriter);
    Begin("BEGIN IMMEDIATE");
  } else {
    // Each statement sees what was committed before it, so reads after `Lock` see the work of the
    // transaction it waited for.
    Begin("BEGIN ISOLATION LEVEL READ COMMITTED");
    // Writers share this lock, and an exclusive transaction waits for all of them; it is held
    // until the transaction ends.
    Value(access == Access::Exclusive ? Sql("SELECT pg_advisory_xact_lock(0, 0)")
                                      : Sql("SELECT pg_advisory_xact_lock_shared(0, 0)"));
  }
}

Transaction::~Transaction() {
  // Closing a connection rolls back too, so one that has failed is simply dropped.
  if (connection->HasFailed()) return;
  try {
    if (!committed) Run("ROLLBACK");
    store.GiveBack(std::move(connection));
  } catch (const std::exception&) {
    connection.reset();
  }
}

void Transaction::Begin(Sql begin) {
  while ((connection = store.TakeIdle())) {
    try {
      return Run(begin);
    } catch (const std::exception&) {
      // An idle connection dies when PostgreSQL restarts; the request need not.
      if (store.dialect == Dialect::Sqlite) throw;
    }
  }
  connection = std::make_unique<Connection>(store.location);
  Run(begin);
}

void Transaction::Lock(const std::set<std::string>& names) {
  if (store.dialect == Dialect::Sqlite) return;
  // The set is sorted, so two transactions that share names take them in the same order.
  for (const std::string& name : names)
    Value("SELECT pg_advisory_xact_lock(hashtextextended(:1, 0))", {name});
}

void Transaction::Commit() {
  Run("COMMIT");
  committed = true;
}

void Transaction::Run(Sql sql, Parameters parameters) {
  connection->Run(sql, parameters);
}

std::vector<Row> Transaction::Rows(std::size_t columns, Sql sql, Parameters parameters) {
  return connection->Run(sql, parameters, columns);
}

std::optional<std::string> Transaction::Value(Sql sql, Parameters parameters) {
  std::vector<Row> rows = Rows(1, sql, parameters);
  if (rows.empty()) return std::nullopt;
  return std::move(rows[0][0]);
}

Sql Transaction::Choose(Sql forSqlite, Sql forPostgres) const {
  return store.dialect == Dialect::Sqlite ? forSqlite : forPostgres;
}

}  // namespace kestrapine::server
