#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/Message.h"
#include "server/Timestamps.h"

namespace kestrapine::server {

class Store;

struct BackendOptions {
  /// The name of a SQLite file, or a postgresql:// address.
  std::string store;
  std::function<Time()> clock = SystemTime;
  /// Told what went wrong behind a 500, of which the caller learns nothing. Runs on any thread.
  std::function<void(const std::string&)> onFault;
};

/// The whole back end: sign-in, the database, pictures, saved games and contests. All its state is in the
/// store, so any number of these may share one. Every operation may be called from any thread.
class Backend {
 public:
  /// Prepares an empty store and starts the first contests. Throws when the store cannot be opened.
  explicit Backend(BackendOptions options);
  ~Backend();

  /// Blocks until the store has answered. Never throws; a write that is answered with 200 is durable.
  Response Handle(const Request& request);

  /// Closes overdue contests and forgets expired tokens. Never throws.
  void RunUpkeep();

  // The rest is for operators. It passes over the access rules and throws on failure.

  /// Values are JSON text.
  std::string Get(const std::string& path);
  void Set(const std::string& path, const std::string& value);

  /// Closes the current contest ahead of its deadline and returns its number.
  std::string CloseContest(const std::string& language);

 private:
  void Report(const std::exception& fault) const;

  BackendOptions options;
  std::unique_ptr<Store> store;
};

}  // namespace kestrapine::server
