#pragma once

#include <string>

#include "server/Json.h"
#include "server/Timestamps.h"

namespace kestrapine::server {

class Store;
class Transaction;

/// What a token opens. One made for one purpose is worthless for another.
enum class Purpose { Database, GameService, AuthCode };

/// Sign-in. Each way of signing in answers with `uid`, `name` and `token`, or throws a `Refusal`.
class Accounts {
 public:
  /// The client is the caller's address, which guesses and new accounts are counted against.
  Accounts(Store& store, const std::string& client, Time now) : store(store), client(client), now(now) {}

  /// Both take `email` and `password`.
  Json SignUp(const Json& body);
  Json SignIn(const Json& body);

  /// Takes a device's secret `key` and gives a game-service token. The first use of a key makes its account.
  Json SignInDevice(const Json& body);

  /// A short-lived `code` for the holder of a game-service token.
  Json IssueAuthCode(const std::string& token);

  /// Takes such a `code`, once, and gives a database token.
  Json RedeemAuthCode(const Json& body);

  /// The uid that the token stands for. Throws a `Refusal` when it stands for none.
  static std::string Identify(Transaction& transaction, const std::string& token, Purpose purpose, Time now);

  static void ForgetExpired(Transaction& transaction, Time now);

 private:
  std::string IssueToken(Transaction& transaction, const std::string& uid, Purpose purpose);
  /// Commits.
  Json StartSession(Transaction& transaction, const std::string& uid, Purpose purpose);

  Store& store;
  const std::string& client;
  Time now;
};

}  // namespace kestrapine::server
