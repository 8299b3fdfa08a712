#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/store/Connection.h"

namespace kestrapine::server {

/// Where everything is kept. Any thread may open a `Transaction` on it, one at a time.
class Store {
 public:
  /// Opens a SQLite file or a postgresql:// address and makes the tables that are missing.
  explicit Store(std::string location);

 private:
  friend class Transaction;

  /// Null when all are in use.
  std::unique_ptr<Connection> TakeIdle();
  void GiveBack(std::unique_ptr<Connection> connection);

  const std::string location;
  const Dialect dialect;
  std::mutex idleMutex;
  std::vector<std::unique_ptr<Connection>> idle;
  /// SQLite takes one writer. Queueing here is quicker and fairer than its own sleeping and retrying.
  std::mutex sqliteWriter;
};

}  // namespace kestrapine::server
