#include <deque>

#include <fmt/core.h>

#include "bench/Ratio.h"
#include "server/Backend.h"
#include "server/HttpServer.h"
#include "server/Limits.h"
#include "tests/support/ApiClient.h"
#include "tests/support/TestStore.h"

namespace kestrapine {
namespace {

using nlohmann::json;

constexpr int SmallContest = 100;
constexpr int LargeContest = 100'000;
constexpr int Rounds = 200;
constexpr int Summaries = server::limits::SummariesPerPage;
constexpr int Layouts = 50;

/// A server whose first contest is ranked and whose second is running, each with that many entries.
class Site {
 public:
  Site(StoreKind kind, int entries) : entries(entries), store(kind) {
    Fill(1);
    backend.CloseContest("en");
    Fill(2);
    for (int i = 0; i < 10; ++i) player.Like(std::to_string(i * entries / 10), 2);
  }

  std::string PageTarget(int round) const {
    return fmt::format("/db/meta/en/2?order=key&start={}&first=10", Scattered(round, 10));
  }

  void Page() { Read(PageTarget(++round), 10); }
  void Count() { Read("/db/meta/en/2?order=key&last=1", 1); }
  void Ranking() { Read("/db/meta/en/1?order=p&last=30", 30); }
  void Likes() { Read("/db/likes/en/2?order=$me&equal=true&only=keys", 10); }

  // The widest that a caller without a token may ask for, and what it is refused: a page of layouts, an
  // order that no index serves, anybody's likes across a contest, and every like.
  void WidestPage() {
    ReadAsStranger(
        fmt::format("/db/meta/en/2?order=key&start={}&first={}", Scattered(++round, Summaries), Summaries));
  }
  void WidestRanking() { ReadAsStranger(fmt::format("/db/meta/en/1?order=p&last={}", Summaries)); }
  void WidestByField() {
    ReadAsStranger(fmt::format("/db/meta/en/2?order=u&start=%22author{}%22&first={}",
                               Scattered(++round, Summaries), Summaries));
  }
  void WidestLayouts() {
    ReadAsStranger(
        fmt::format("/db/entries/en/2?order=key&start={}&first={}", Scattered(++round, Layouts), Layouts),
        403);
  }
  /// A page of the layouts of the closed contest from this key, whose first ones `Comment` has filled.
  void LayoutsFrom(int start) {
    ReadAsStranger(fmt::format("/db/entries/en/1?order=key&start={}&first={}", start, Layouts), 403);
  }
  void Comment(int entries) {
    json comments;
    for (int i = 0; i < server::limits::CommentsPerEntry; ++i) {
      comments[fmt::format("k{:08}", i)] = {
          {"u", "fan"}, {"n", "Fan"}, {"ui", 1}, {"m", "Lovely"}, {"lv", 2}};
    }
    for (int i = 0; i < entries; ++i) backend.Set(fmt::format("entries/en/1/{}/c", i), comments.dump());
  }
  void OneEntry() { ReadAsStranger(fmt::format("/db/entries/en/2/{}", Scattered(++round, 1))); }
  void OthersLikes() {
    ReadAsStranger(fmt::format("/db/likes/en/2?order=fan{}&equal=true&only=keys", Scattered(++round, 1)),
                   401);
  }
  void UnindexedOrder() { ReadAsStranger("/db/meta/en/2/0?order=lt&first=5", 400); }
  void AllLikes() { ReadAsStranger("/db/likes", 403); }
  /// With its withdrawal, which keeps the contest at its size.
  void Submission() { player.Call("PATCH", "/db", ApiClient::Withdrawal(player.Submit(2), 2)); }

  int Port() const { return http.Port(); }

 private:
  void Fill(int contest) {
    json summaries, layouts, likes;
    const json sample = ApiClient::Submission("0");
    for (int i = 0; i < entries; ++i) {
      const std::string key = std::to_string(i);
      summaries[key] = sample["meta/en/1/0"];
      summaries[key].update({{"u", "author" + key}, {"l", 1}});
      layouts[key] = sample["entries/en/1/0"];
      likes[key]["fan" + key] = true;
    }
    backend.Set(fmt::format("meta/en/{}", contest), summaries.dump());
    backend.Set(fmt::format("entries/en/{}", contest), layouts.dump());
    backend.Set(fmt::format("likes/en/{}", contest), likes.dump());
  }

  /// A key from which so many entries follow.
  std::int64_t Scattered(int round, int following) const {
    constexpr int Scatter = 7919;
    return std::int64_t{round} * Scatter % std::max(entries - following + 1, 1);
  }

  void Read(const std::string& target, std::size_t expectedRows) {
    if (player.Get(target).size() != expectedRows) throw std::runtime_error("A wrong answer to " + target);
  }

  void ReadAsStranger(const std::string& target, int expectedStatus = 200) {
    if (stranger.Send("GET", target).status != expectedStatus)
      throw std::runtime_error("Not answered: " + target);
  }

  int entries;
  int round = 0;
  TestStore store;
  server::Backend backend{{.store = store.Location()}};
  server::HttpServer http{backend, {.patience = std::chrono::hours(1)}};
  ApiClient player = ApiClient::NewPlayer(http.Port());
  ApiClient stranger{http.Port()};
};

/// Each request in a contest of 100,000 entries over the same in one of 100. Every ratio should stay under 2,
/// and "worst" is that of the read without a token that takes longest in the large contest. So should a page
/// of layouts with comments over one without. They share a benchmark because filling the store takes most of
/// the time.
void ContestGrowth(benchmark::State& state, StoreKind kind) {
  using Request = void (Site::*)();
  const std::pair<std::string, Request> players[] = {{"page", &Site::Page},
                                                     {"count", &Site::Count},
                                                     {"ranking", &Site::Ranking},
                                                     {"likes", &Site::Likes},
                                                     {"submission", &Site::Submission}};
  const std::pair<std::string, Request> strangers[] = {{"widestPage", &Site::WidestPage},
                                                       {"widestRanking", &Site::WidestRanking},
                                                       {"widestByField", &Site::WidestByField},
                                                       {"widestLayouts", &Site::WidestLayouts},
                                                       {"oneEntry", &Site::OneEntry},
                                                       {"othersLikes", &Site::OthersLikes},
                                                       {"unindexedOrder", &Site::UnindexedOrder},
                                                       {"allLikes", &Site::AllLikes}};
  Site large(kind, LargeContest), small(kind, SmallContest);
  const auto measure = [&](const std::string& name, Request request) {
    std::vector<double> largeTimes, smallTimes;
    for (int round = 0; round < Rounds; ++round) {
      largeTimes.push_back(MillisecondsOf(std::bind_front(request, &large)));
      smallTimes.push_back(MillisecondsOf(std::bind_front(request, &small)));
    }
    ReportRatio(state, largeTimes, smallTimes, name + '.');
    return std::pair(Median(largeTimes), Median(largeTimes) / Median(smallTimes));
  };
  while (state.KeepRunning()) {
    for (const auto& [name, request] : players) measure(name, request);
    std::pair<double, double> worst;
    std::string worstName;
    for (const auto& [name, request] : strangers) {
      const auto measured = measure(name, request);
      if (measured > worst) std::tie(worst, worstName) = std::tie(measured, name);
    }
    state.counters["worst.ratio"] = worst.second;
    state.SetLabel("worst: " + worstName);

    // A page of layouts that hold the most comments an entry takes, over one of layouts without any.
    small.Comment(Layouts);
    std::vector<double> commented, bare;
    // Each goes first in every other round, since the first of two quick requests tends to take longer.
    for (int round = 0; round < Rounds; ++round) {
      const double first = MillisecondsOf([&] { small.LayoutsFrom(round % 2 ? Layouts : 0); });
      const double second = MillisecondsOf([&] { small.LayoutsFrom(round % 2 ? 0 : Layouts); });
      commented.push_back(round % 2 ? second : first);
      bare.push_back(round % 2 ? first : second);
    }
    ReportRatio(state, commented, bare, "layoutsWithComments.");
  }
}
BENCHMARK_CAPTURE(ContestGrowth, Sqlite, StoreKind::Sqlite)->Iterations(1);
BENCHMARK_CAPTURE(ContestGrowth, Postgres, StoreKind::Postgres)->Iterations(1);

/// Bursts of page reads over bursts of empty requests, each from 256 connections at once. The ratio should
/// stay under 20, with no errors.
void PagesUnderLoad(benchmark::State& state) {
  constexpr int Connections = 256, RequestsEach = 10;
  Site site(StoreKind::Sqlite, LargeContest);
  std::deque<HttpConnection> connections;
  for (int i = 0; i < Connections; ++i) connections.emplace_back(site.Port());

  int errors = 0, round = 0;
  const auto burst = [&](const std::function<std::string()>& target) {
    for (int turn = 0; turn <= RequestsEach; ++turn) {
      for (HttpConnection& connection : connections) {
        if (turn > 0) errors += connection.Read().status != 200;
        if (turn < RequestsEach) connection.Write(HttpConnection::Format("GET", target()));
      }
    }
  };
  MeasureRatio(
      state, [&] { burst([&] { return site.PageTarget(++round); }); },
      [&] { burst([] { return "/health"; }); });
  state.counters["errors"] = errors;
}
BENCHMARK(PagesUnderLoad)->Iterations(15);

}  // namespace
}  // namespace kestrapine
