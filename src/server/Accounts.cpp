/*
 * Creates accounts, signs them in and issues tokens that are good for one purpose and a limited
 * time. The sign-up and sign-in methods check the body, draw on throttles and end in StartSession,
 * which issues a token, commits and builds the answer. Identify turns a token back into a uid. A
 * game service token can be exchanged for a short-lived code, and that code for a database token.
 * The store receives digests of tokens and hashes of passwords, not the values themselves.
 */
#include "server/Accounts.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "server/Limits.h"
#include "server/Path.h"
#include "server/Refusal.h"
#include "server/Secrets.h"
#include "server/Throttle.h"
#include "server/store/Transaction.h"

namespace kestrapine::server {
namespace {

constexpr std::size_t TokenBytes = 32;
constexpr std::size_t UidBytes = 12;
constexpr std::size_t MinDeviceKeyLength = 32;

struct TokenTerms {
  const char* name;
  std::chrono::minutes lifetime;
};

// The names are stored with the tokens and compared by Identify, so renaming one would invalidate
// the tokens already issued under it.
TokenTerms TermsOf(Purpose purpose) {
  if (purpose == Purpose::Database) return {"database", std::chrono::days(365)};
  if (purpose == Purpose::GameService) return {"game service", std::chrono::days(30)};
  return {"auth code", std::chrono::minutes(5)};
}

struct Credentials {
  std::string login;
  std::string password;
};

bool IsEmailAddress(std::string_view text) {
  const std::size_t at = text.find('@');
  // The parameter is unsigned because isalnum is undefined for negative values. Bytes from 0x80 up
  // pass, which lets in UTF-8 letters.
  const auto isAllowed = [](unsigned char c) {
    return c >= 0x80 || std::isalnum(c) || std::string_view("@.+-_").find(c) != std::string_view::npos;
  };
  // When find and rfind agree, there is exactly one @; the other tests ask for something on both
  // sides of it.
  return at != text.npos && at > 0 && at + 1 < text.size() && at == text.rfind('@') &&
         std::ranges::all_of(text, isAllowed);
}

Credentials ReadCredentials(const Json& body) {
  CheckRecord(body, {{"email", Field::Text, limits::EmailLength, Field::Required},
                     {"password", Field::Text, limits::PasswordLength, Field::Required}});
  std::string email = body["email"];
  Require(IsEmailAddress(email), Status::Malformed, "not an e-mail address");
  // Spellings that differ only in the case of ASCII letters lead to the same account.
  for (char& c : email) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  // The prefix keeps these logins apart from the "device " ones, which share the column.
  return {"email " + email, body["password"]};
}

/// The new uid; nothing when the login is taken.
std::optional<std::string> AddAccount(Transaction& transaction, const std::string& login,
                                      const std::string& passwordHash) {
  const std::string digits = RandomHex(UidBytes);
  // Six hex digits always fit an int. A uid starting with 002a0f gives 10767, and the remainder
  // 767 is padded to "Player 0767". Names can repeat; the uid tells accounts apart.
  const std::string name = fmt::format("Player {:04}", std::stoi(digits.substr(0, 6), nullptr, 16) % 10'000);
  // On a conflict no row is returned. Check and insertion are one statement, so of two sign-ups
  // with the same login only one gets a uid.
  return transaction.Value(
      "INSERT INTO accounts VALUES (:1, :2, :3, :4) ON CONFLICT (login) DO NOTHING RETURNING uid",
      {login, "u" + digits, name, passwordHash});
}

std::vector<Row> FindAccount(Transaction& transaction, const std::string& login) {
  return transaction.Rows(2, "SELECT uid, password_hash FROM accounts WHERE login = :1", {login});
}

/// The account's uid when the password is right. An unknown login takes as long as a wrong password.
std::optional<std::string> Verify(Store& store, const Credentials& credentials) {
  std::vector<Row> found;
  {
    // Its own scope ends the transaction before the password is hashed, so the store is not tied
    // up meanwhile.
    Transaction transaction(store, Access::Read);
    found = FindAccount(transaction, credentials.login);
  }
  if (found.empty()) {
    HashPassword(credentials.password);
    return std::nullopt;
  }
  if (!MatchesPassword(credentials.password, found[0][1])) return std::nullopt;
  return found[0][0];
}

}  // namespace

Json Accounts::SignUp(const Json& body) {
  const Credentials credentials = ReadCredentials(body);
  Require(credentials.password.size() >= limits::MinPasswordLength, Status::Malformed,
          "the password is too short");
  Throttle("sign-ups " + client, limits::SignUps, now).Take(store);
  // Hashed before the write transaction opens, to keep that short.
  const std::string hash = HashPassword(credentials.password);
  Transaction transaction(store, Access::Write);
  const auto uid = AddAccount(transaction, credentials.login, hash);
  Require(uid.has_value(), Status::Conflict, "the e-mail address is taken");
  return StartSession(transaction, *uid, Purpose::Database);
}

Json Accounts::SignIn(const Json& body) {
  const Credentials credentials = ReadCredentials(body);
  const Throttle guesses("sign-in " + client + " " + credentials.login, limits::SignInMisses, now);
  // The first throttle counts tries at one login, the second those of one client over all logins.
  const Throttle spreadGuesses("sign-in " + client, limits::AddressSignInMisses, now);
  {
    // The try is counted and committed before the password is checked, so tries made in parallel
    // are counted too. A right password gives both counts back below, which leaves only the
    // misses.
    Transaction counting(store, Access::Write);
    guesses.Take(counting);
    spreadGuesses.Take(counting);
    counting.Commit();
  }
  const auto uid = Verify(store, credentials);
  Require(uid.has_value(), Status::SignedOut, "wrong e-mail address or password");
  Transaction transaction(store, Access::Write);
  guesses.GiveBack(transaction);
  spreadGuesses.GiveBack(transaction);
  return StartSession(transaction, *uid, Purpose::Database);
}

Json Accounts::SignInDevice(const Json& body) {
  CheckRecord(body, {{"key", Field::Text, limits::KeyLength, Field::Required}});
  const std::string key = body["key"];
  Require(IsPlainKey(key) && key.size() >= MinDeviceKeyLength, Status::Malformed, "not a device key");
  // The key is all a device signs in with, so only its digest goes into the login.
  const std::string login = "device " + Digest(key);
  Transaction transaction(store, Access::Write);
  // Only a new account draws on the allowance; for a known device AddAccount returns nothing and
  // the sign-in goes on. Take runs in the same transaction, ahead of the commit in StartSession.
  if (AddAccount(transaction, login, ""))
    Throttle("device accounts " + client, limits::DeviceAccounts, now).Take(transaction);
  return StartSession(transaction, FindAccount(transaction, login).at(0)[0], Purpose::GameService);
}

Json Accounts::IssueAuthCode(const std::string& token) {
  Transaction transaction(store, Access::Write);
  const std::string uid = Identify(transaction, token, Purpose::GameService, now);
  const std::string code = IssueToken(transaction, uid, Purpose::AuthCode);
  transaction.Commit();
  return {{"code", code}};
}

Json Accounts::RedeemAuthCode(const Json& body) {
  // A byte takes two hex digits, so a code of 32 bytes has 64 characters.
  CheckRecord(body, {{"code", Field::Text, 2 * TokenBytes, Field::Required}});
  const std::string code = body["code"];
  Transaction transaction(store, Access::Write);
  // Taken before the lookup, so that two requests with the same code go one after the other. The
  // second then finds the row deleted and is refused, and a code works once.
  transaction.Lock({"token " + Digest(code)});
  const std::string uid = Identify(transaction, code, Purpose::AuthCode, now);
  transaction.Run("DELETE FROM tokens WHERE digest = :1", {Digest(code)});
  return StartSession(transaction, uid, Purpose::Database);
}

std::string Accounts::Identify(Transaction& transaction, const std::string& token, Purpose purpose,
                               Time now) {
  Require(!token.empty(), Status::SignedOut, "sign in first");
  // The expiry is compared here so that the digest is the only way to the row.
  const std::vector<Row> found =
      transaction.Rows(2, "SELECT uid, expires FROM tokens WHERE digest = :1 AND purpose = :2",
                       {Digest(token), TermsOf(purpose).name});
  // A token that expires at this very moment is refused, in line with the <= in ForgetExpired. One
  // issued for another purpose is not found at all.
  Require(!found.empty() && std::stoll(found[0][1]) > now.time_since_epoch().count(), Status::SignedOut,
          "the token is unknown or has expired");
  return found[0][0];
}

void Accounts::ForgetExpired(Transaction& transaction, Time now) {
  transaction.Run("DELETE FROM tokens WHERE expires <= :1", {ToStored(now)});
}

// Leaves the commit to the caller. Tokens of the same purpose are first cut to one below the
// limit: if that were 5 and the account had 5, the one that expires first would go and the new one
// would make 5 again.
std::string Accounts::IssueToken(Transaction& transaction, const std::string& uid, Purpose purpose) {
  const std::string token = RandomHex(TokenBytes);
  const TokenTerms terms = TermsOf(purpose);
  // The latest sessions are those that expire last.
  transaction.Run(
      "DELETE FROM tokens WHERE uid = :1 AND purpose = :2 AND digest NOT IN (SELECT digest FROM tokens"
      " WHERE uid = :3 AND purpose = :4 ORDER BY expires DESC, digest LIMIT :5)",
      {uid, terms.name, uid, terms.name, std::to_string(limits::SessionsPerAccount - 1)});
  transaction.Run("INSERT INTO tokens VALUES (:1, :2, :3, :4)",
                  {Digest(token), terms.name, uid, ToStored(now + terms.lifetime)});
  return token;
}

// Commits the caller's transaction, so the caller's own writes have to come before this call. The
// token is returned only after the commit, when its row is stored.
Json Accounts::StartSession(Transaction& transaction, const std::string& uid, Purpose purpose) {
  const std::string token = IssueToken(transaction, uid, purpose);
  const std::string name = transaction.Value("SELECT name FROM accounts WHERE uid = :1", {uid}).value();
  transaction.Commit();
  return {{"uid", uid}, {"name", name}, {"token", token}};
}

}  // namespace kestrapine::server
