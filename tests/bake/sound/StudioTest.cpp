/*
 * Records short scores and measures the result: loudness, repeatability, loops and refusals.
 * Record() joins the parser to the studio, so a ContentError may come from either.
 */
#include <glm/gtc/constants.hpp>
#include <gmock/gmock.h>

#include "bake/sound/Studio.h"
#include "content/kit/ContentError.h"

namespace kestrapine::bake {
namespace {

Recording Record(const std::string& score, const Mastering& mastering = EffectMastering) {
  return Studio::Record(Score::Parse(score), mastering);
}

TEST(Studio, EvensOutLoudnessAndGivesTheSameBytesEachTime) {
  for (const char* score : {"voice harp volume 0.5\nharp: pp C4", "voice piano\npiano: f C3+G3+E4"}) {
    const Recording recording = Record(score);
    EXPECT_NEAR(recording.Loudness(EffectMastering.windowSeconds), EffectMastering.loudness, 0.01);
    // Recorded anew from the text, so that the whole way from score to bytes has to repeat itself.
    EXPECT_EQ(recording.ToOgg(), Record(score).ToOgg());
  }
}

TEST(Studio, WrapsTheTailOfALoopIntoItsStart) {
  const std::string score = "voice strings ring 1\nstrings: -:1 C2:1\n";
  const Recording loop = Record(score + "loop");
  EXPECT_EQ(loop.Seconds(), 1);

  Recording opening = loop;
  // The first half second is a rest, so sound in its first tenth can only be the ringing of C2
  // carried over the end.
  opening.samples.resize(Recording::SamplesIn(0.1));
  EXPECT_GT(opening.Loudness(0.1), EffectMastering.loudness - 10);
}

TEST(Recording, FindsTheSeamOfAWaveCutOffMidCycle) {
  constexpr int Period = 400;
  Recording wave;
  for (int i = 0; i < Period * 10; ++i) {
    wave.samples.insert(wave.samples.end(), Recording::Channels,
                        std::sin(i * glm::two_pi<float>() / Period + 1));
  }
  EXPECT_TRUE(wave.IsSeamless());
  // Cut by half a period, the wave would go on at sin(1 + pi) = -0.84 but starts again at sin(1) =
  // 0.84, a jump of 1.68.
  wave.samples.resize(wave.samples.size() - Period / 2 * Recording::Channels);
  EXPECT_FALSE(wave.IsSeamless());
}

TEST(Studio, RefusesWhatWouldSoundWrong) {
  const auto refused = [](const char* fault) {
    return testing::ThrowsMessage<content::ContentError>(testing::HasSubstr(fault));
  };
  EXPECT_THAT([] { Record("voice harp volume 0\nharp: C4"); }, refused("silent"));
  EXPECT_THAT([] { Record("gain 18\nvoice harp\nharp: C4"); }, refused("clip"));
  // Two beats take a second, so 200 beats last 100 s and pass the limit of 60 s; only the loop is
  // lacking.
  EXPECT_THAT([] { Record("voice harp\nharp: C4:200", MusicMastering); }, refused("must loop"));
  EXPECT_THAT([] { Record("loop\nvoice harp\nharp: C4", MusicMastering); }, refused("less than 60 s"));
}

}  // namespace
}  // namespace kestrapine::bake
