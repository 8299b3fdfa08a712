#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "server/store/Connection.h"

namespace kestrapine::server {

class Store;

enum class Access {
  /// Sees one moment of the store and waits for nobody.
  Read,
  /// May run beside other writers; `Lock` keeps them off what it reads and then changes.
  Write,
  /// The only writer, in any process.
  Exclusive,
};

/// Rolls back when it goes out of scope without a `Commit`.
class Transaction {
 public:
  Transaction(Store& store, Access access);
  ~Transaction();

  /// Waits until no other transaction holds one of these names. Called at most once, before the reads it
  /// guards: taking all names in one order is what rules out deadlocks.
  void Lock(const std::set<std::string>& names);

  /// Once it returns, the changes survive a crash.
  void Commit();

  void Run(Sql sql, Parameters parameters = {});
  std::vector<Row> Rows(std::size_t columns, Sql sql, Parameters parameters = {});
  /// The only column of the first row.
  std::optional<std::string> Value(Sql sql, Parameters parameters = {});

  Sql Choose(Sql forSqlite, Sql forPostgres) const;

 private:
  void Begin(Sql begin);

  Store& store;
  std::unique_lock<std::mutex> sqliteWriter;
  std::unique_ptr<Connection> connection;
  bool committed = false;
};

}  // namespace kestrapine::server
