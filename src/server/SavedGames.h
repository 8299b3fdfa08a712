#pragma once

#include <string>

#include "server/Json.h"

namespace kestrapine::server {

class Transaction;

/// One player's slots in the game service.
class SavedGames {
 public:
  SavedGames(Transaction& transaction, std::string uid) : transaction(transaction), uid(std::move(uid)) {}

  /// Each slot's `name`, `description` and `playedSeconds`.
  Json List();

  /// The slot's `revision` and its `data` in Base64.
  Json Read(const std::string& slot);

  /// Takes `data`, `description`, `playedSeconds` and the `revision` that the device last saw, and gives
  /// the new `revision`. When the slot has changed since, the copy that was played longer stays.
  Json Write(const std::string& slot, const Json& body);

 private:
  Transaction& transaction;
  std::string uid;
};

}  // namespace kestrapine::server
