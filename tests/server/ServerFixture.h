#pragma once

#include <atomic>

#include <gmock/gmock.h>

#include "server/Backend.h"
#include "server/HttpServer.h"
#include "server/Json.h"
#include "server/Path.h"
#include "tests/support/ApiClient.h"
#include "tests/support/TestStore.h"

namespace kestrapine::server {

/// Names the cases of a suite that runs on both stores.
inline std::string StoreName(const testing::TestParamInfo<StoreKind>& info) {
  return info.param == StoreKind::Sqlite ? "Sqlite" : "Postgres";
}

#define ON_BOTH_STORES(Suite) \
  INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(StoreKind::Sqlite, StoreKind::Postgres), StoreName)

/// A server in this process on a clock that the test moves, with two players and a stranger.
class ServerFixture : public testing::TestWithParam<StoreKind> {
 protected:
  ApiClient NewPlayer() { return ApiClient::NewPlayer(http.Port()); }
  Json Stored(const std::string& path) { return Json::parse(backend.Get(path)); }
  void Pass(Time::duration time) { now = now.load() + time; }

  /// Also checks that a refusal says why, and has changed nothing.
  int StatusOf(ApiClient& client, const std::string& method, const std::string& target,
               const std::string& body = "", const std::string& fields = "") {
    const std::string before = backend.Get("");
    const HttpAnswer answer = client.Send(method, target, body, fields);
    if (answer.status != 200) {
      EXPECT_TRUE(Json::parse(answer.body)["error"].is_string());
      EXPECT_EQ(backend.Get(""), before) << method << ' ' << target;
    }
    return answer.status;
  }

  std::atomic<Time> now = ParseIso8601("2026-03-14T09:00:00Z").value();
  TestStore store{GetParam()};
  Backend backend{{.store = store.Location(),
                   .clock = [this] { return now.load(); },
                   .onFault = [](const std::string& fault) { ADD_FAILURE() << fault; }}};
  /// Patient enough that a loaded machine cannot make it drop a client between two steps.
  HttpServer http{backend, {.behindProxy = true, .patience = std::chrono::minutes(20)}};
  ApiClient owner = NewPlayer();
  ApiClient other = NewPlayer();
  ApiClient nobody{http.Port()};
};

}  // namespace kestrapine::server
