/*
 * Runs the platform's network, sign-in and database calls against a back end within the process, a
 * server process started by the test, or an impostor. Requests complete only while frames run, so
 * the tests pump the frame loop by hand, mostly through Await. The account and the session live as
 * files in the configured data folder, and changing that folder is how a test plays another
 * machine. The Network object has to exist before the calls that go through it.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "platform/backend/Auth.h"
#include "platform/backend/Database.h"
#include "platform/backend/Documents.h"
#include "platform/gameservice/GameService.h"
#include "platform/network/Network.h"
#include "tests/support/ServerProcess.h"

namespace kestrapine::platform {
namespace {

using testing::HasSubstr;

class BackendLink : public testing::Test {
 protected:
  BackendLink() { Application::Configure({.dataFolder = data.Path()}); }

  // Alternates between waiting for requests and running a frame, since a task may need several
  // rounds of both before it finishes. It has no time limit: a task that is held back would keep
  // it looping, so the test of held requests runs its own frames.
  template <class T>
  static Result<T> Await(const Task<T>& task) {
    while (!task.IsFinished()) {
      Network::AwaitRequests();
      FrameLoop::RunFrame(1.0 / 60);
    }
    return task.await_resume();
  }

  // The order matters: the game service has to be signed in before it is asked for the code that
  // Auth turns into an account. Any step that fails ends the test here, as the results are used
  // unchecked.
  static std::string SignIn() {
    Await(GameService::SignIn());
    return Await(Auth::SignIn(Credential::FromAuthCode(*Await(GameService::RequestServerAuthCode()))))->id;
  }

  TempFolder data;
  TestStore store;
};

TEST_F(BackendLink, InThisProcessContestsFollowTheDevicesClock) {
  const Network network("");
  const Moment start = std::chrono::sys_days(std::chrono::March / 14 / 2020);
  Time::FixWallClock(start);
  EXPECT_EQ(*Await(Documents::FetchTime()), start);
  EXPECT_EQ(Await(Database::Get({"info", "en", "startAt"}))->Text(), "2020-03-14T00:00:00+00:00");
  Time::FixWallClock(start + std::chrono::days(7));
  EXPECT_EQ(Await(Database::Get({"info", "en", "current"}))->Int(), 2);
}

TEST_F(BackendLink, AServerGivesItsTimeAndConfiguration) {
  // Rounded down so that a server time in whole seconds cannot seem earlier: 12.7 becomes 12, and
  // an answer of 12 still passes.
  const Moment before = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  ServerProcess server(store);
  const Network network(server.Url() + "/");
  // The number and the boolean go in as JSON types and must come out as text, like the word.
  ServerProcess::Operate(store, {"set", "config", R"({"count":5,"on":true,"word":"x"})"});
  EXPECT_EQ(*Await(Documents::FetchConfig()),
            (RemoteConfig::Values{{"count", "5"}, {"on", "true"}, {"word", "x"}}));
  EXPECT_GE(*Await(Documents::FetchTime()), before);
  server.Stop(SIGKILL);
  EXPECT_FALSE(Await(Documents::FetchTime()));
}

TEST_F(BackendLink, HeldRequestsGoOnWhenTheNetworkReturns) {
  const Network network("");
  Network::SetMode(Network::Mode::Hold);
  const Task<Snapshot> notice = Documents::Fetch("/notice.json");
  // Nine frames of one second each: a held request must neither fail nor finish in that time, and
  // the network must still count as reachable.
  for (int second = 0; second < 9; ++second) {
    Network::AwaitRequests();
    FrameLoop::RunFrame(1);
  }
  EXPECT_TRUE(Network::IsReachable() && !notice.IsFinished());
  Network::SetMode(Network::Mode::On);
  EXPECT_TRUE(Await(notice));
}

TEST_F(BackendLink, TheKeyFileIsPrivateAndCarriesTheAccount) {
  const ServerProcess server(store);
  const Network network(server.Url());
  const std::string uid = SignIn();
  for (const auto& file : std::filesystem::directory_iterator(data.Path())) {
    EXPECT_EQ(file.status().permissions(), std::filesystem::perms(0600)) << file;
  }
  // An empty folder yields a new account, while a folder holding nothing but the copied key file
  // yields the old one.
  const TempFolder stranger, secondMachine;
  Application::Configure({.dataFolder = stranger.Path()});
  EXPECT_NE(SignIn(), uid);
  copy(data / GameService::KeyFileName, secondMachine.Path());
  Application::Configure({.dataFolder = secondMachine.Path()});
  EXPECT_EQ(SignIn(), uid);
}

TEST_F(BackendLink, AStoredSessionIsForItsOwnServerAndEndsWhenRefused) {
  Files::Write(data / "session.json", R"({"server":"","uid":"u1","token":"stale"})");
  {
    // This network ends with its block, before the next is made. The mismatch must leave the
    // session file in place, because the second restore reads it again.
    const Network elsewhere("https://play.example.org");
    Auth::RestoreSession();
    EXPECT_FALSE(Auth::CurrentUser());
  }
  const Network network("");
  Auth::RestoreSession();
  EXPECT_EQ(Auth::CurrentUser().value().id, "u1");
  // The refusal itself has to sign the user out and delete the file, or the next start would
  // restore the same stale token.
  EXPECT_EQ(Await(Database::Get({"gifts", "u1"})).Error().code, 401);
  EXPECT_FALSE(Auth::CurrentUser());
  EXPECT_FALSE(exists(data / "session.json"));
}

TEST_F(BackendLink, CredentialsNeverLeaveTheMachineUnprotected) {
  EXPECT_ANY_THROW(Network("file:///etc/passwd"));
  // The second only begins like a loopback address, and the third has localhost as its user part,
  // so neither names this machine. Construction succeeds; the refusal arrives as the result of the
  // request.
  for (const char* url :
       {"http://192.0.2.1", "http://127.0.0.1.example.invalid", "http://localhost@192.0.2.1"}) {
    const Network network(url);
    EXPECT_THAT(Await(GameService::SignIn()).Error().message, HasSubstr("https://")) << url;
  }

  const std::string pem = store.folder / "self-signed.pem";
  ChildProcess::Run({"openssl", "req", "-x509", "-nodes", "-newkey", "ed25519", "-subj", "/CN=localhost",
                     "-keyout", pem, "-out", pem});
  // Port 0 lets the system choose a free port. The first line of output names it, and reading that
  // line also waits until the process listens.
  ChildProcess impostor({"openssl", "s_server", "-www", "-no_dhe", "-accept", "127.0.0.1:0", "-cert", pem},
                        store.folder / "log");
  const std::string accepting = impostor.ReadLine().value();
  const Network network("https://localhost" + accepting.substr(accepting.rfind(':')));
  EXPECT_THAT(Await(GameService::SignIn()).Error().message, HasSubstr("certificate"));
}

TEST(Snapshot, ReadsAnyValueAsTextOrInteger) {
  const Snapshot value = Snapshot::Parse(R"({"a":2.5,"b":3.5,"c":"12","d":"x","e":1e99,"f":{"g":7}})");
  std::vector<int> numbers;
  for (const Snapshot& child : value.Children()) numbers.push_back(child.Int());
  // Halves go to the even neighbour (2.5 to 2, 3.5 to 4), numeric text is parsed, other text and
  // objects give 0, and 1e99 is held at the largest int.
  EXPECT_THAT(numbers, testing::ElementsAre(2, 4, 12, 0, std::numeric_limits<int>::max(), 0));
  EXPECT_EQ(value["f"]["g"].Text(), "7");
  EXPECT_FALSE(value["a"]["missing"].Exists());
  // The brackets balance, so it is the depth of nesting that has to be refused.
  EXPECT_ANY_THROW(Snapshot::Parse(std::string(100'000, '[') + std::string(100'000, ']')));
}

}  // namespace
}  // namespace kestrapine::platform
