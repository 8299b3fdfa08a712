/*
 * Runs simulated time in quarter-second frames and counts the answers to the time request.
 * Requests are awaited before each frame, so a reply never depends on how fast the machine is.
 */
#include "engine/core/FrameLoop.h"
#include "game/notices/NetworkTimeSynchronizer.h"
#include "platform/network/Network.h"
#include "tests/support/EngineFixture.h"

namespace kestrapine {
namespace {

using platform::Network;

class TimeSynchronizer : public EngineFixture {
 protected:
  static void Play(int seconds) {
    for (int frame = 0; frame < 4 * seconds; ++frame) {
      Network::AwaitRequests();
      FrameLoop::RunFrame(0.25);
    }
  }

  Network network{""};
};

TEST_F(TimeSynchronizer, AsksEveryTenMinutesWhetherOrNotItWasAnswered) {
  int answers = 0;
  NetworkTimeSynchronizer::onSynced = {NetworkTimeSynchronizer::Instance().Get(), [&answers] { ++answers; }};
  Network::SetMode(Network::Mode::Off);
  Play(5);
  Network::SetMode(Network::Mode::On);
  Play(590);
  // The first request failed offline, and 595 seconds in nothing has asked again; the next request
  // falls at 600, within the following ten.
  EXPECT_EQ(answers, 0);
  Play(10);
  EXPECT_EQ(answers, 1);
  Play(600);
  EXPECT_EQ(answers, 2);
}

}  // namespace

}  // namespace kestrapine
