/*
 * Sends requests for one player over one kept connection, filling in the player's uid and token.
 * `Send` gives the raw answer, refusals included; `Call` builds on it, throws unless the status is
 * 200, and serves the steps for signing in, submitting and liking. A client waits for each answer
 * before its next request, so one client must not be used by two threads at once.
 */
#include "tests/support/ApiClient.h"

#include <fmt/core.h>

#include "server/Secrets.h"

namespace kestrapine {
namespace {

using nlohmann::json;

std::string WithUid(std::string text, const std::string& uid) {
  constexpr std::string_view Mark = "$me";
  // `at` stays at the start of the inserted uid, so the uid must not contain the mark. While the
  // uid is empty, the mark is simply removed.
  for (std::size_t at = 0; (at = text.find(Mark, at)) != text.npos;) text.replace(at, Mark.size(), uid);
  return text;
}

}  // namespace

ApiClient ApiClient::NewPlayer(int port) {
  ApiClient player(port);
  player.token = player.Call("POST", "/game-service/signin", {{"key", server::RandomHex(32)}})["token"];
  // The inner call runs first, under the token from signing in; its whole answer is the body that
  // is redeemed for the session.
  const json session = player.Call("POST", "/auth/redeem", player.Call("POST", "/game-service/auth-code"));
  player.uid = session["uid"];
  player.token = session["token"];
  return player;
}

HttpAnswer ApiClient::Send(const std::string& method, const std::string& target, const std::string& body,
                           const std::string& fields) {
  const std::string authorization = token.empty() ? "" : "Authorization: Bearer " + token + "\r\n";
  connection->Write(
      HttpConnection::Format(method, WithUid(target, uid), WithUid(body, uid), authorization + fields));
  return connection->Read();
}

json ApiClient::Call(const std::string& method, const std::string& target, const json& body) {
  // A null body is sent as an empty one, so a JSON null has to go through `Send`.
  const HttpAnswer answer = Send(method, target, body.is_null() ? "" : body.dump());
  if (answer.status != 200) {
    throw std::runtime_error(fmt::format("{} {} gave {} {}", method, target, answer.status, answer.body));
  }
  return json::parse(answer.body);
}

std::string ApiClient::ReserveKey(int contest) {
  return Call("POST", fmt::format("/entry-keys/en/{}", contest))["key"];
}

std::string ApiClient::Submit(int contest) {
  const std::string key = ReserveKey(contest);
  Call("PATCH", "/db", Submission(key, contest));
  return key;
}

void ApiClient::Like(const std::string& key, int contest) {
  Call("PUT", fmt::format("/db/likes/en/{}/{}/$me", contest, key), true);
}

json ApiClient::Submission(const std::string& key, int contest) {
  static const json summary = json::parse(R"({"u":"$me","n":"Ada","ui":2,"lv":3,"t":"Harbour","l":0,"c":0})");
  static const json layout = json::parse(R"({"lt":"","c_s":0.0,"i":[{"k":"b0000_basic/box001",
      "p":{"x":1.5,"y":0,"z":-2},"r":{"x":-0.7071,"y":0,"z":0,"w":0.7071},"s":{"x":1,"y":1,"z":1}}]})");
  return {{fmt::format("submits/$me/en/{}", contest), key},
          {fmt::format("meta/en/{}/{}", contest, key), summary},
          {fmt::format("entries/en/{}/{}", contest, key), layout}};
}

json ApiClient::Withdrawal(const std::string& key, int contest) {
  json patch = Submission(key, contest);
  // Uses the submission's own paths, so both patches name the same places; null removes what is
  // there.
  for (json& value : patch) value = nullptr;
  patch[fmt::format("likes/en/{}/{}", contest, key)] = nullptr;
  return patch;
}

}  // namespace kestrapine
