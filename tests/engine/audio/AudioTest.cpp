/*
 * Plays generated clips through the engine's audio in two setups: without a device, and with SDL's
 * disk driver, which writes the mixed sound to a file. A generated clip holds one constant level,
 * so the sum found in that file tells what is being played and how loud. The driver is chosen
 * through the environment, which has to happen before Audio::Open().
 */
#include <cstring>
#include <thread>

#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace kestrapine {
namespace {

template <class... Numbers>
std::string Bytes(Numbers... numbers) {
  // Each number takes up the size of its type, so the callers' choice of short or int sets the
  // layout.
  return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

/// A mono wave file in which every sample has the same level.
std::string Wave(float seconds, std::int16_t level) {
  constexpr int Rate = 44100;
  const int size = static_cast<int>(seconds * Rate) * 2;
  // The 36 bytes are what follows the size field besides the samples: 4 for WAVE, 24 for the
  // format chunk and 8 for the head of the data. Half a second gives 22050 samples, or 44100
  // bytes.
  std::string wave = "RIFF" + Bytes(size + 36) + "WAVEfmt " +
                     Bytes(16, short{1}, short{1}, Rate, Rate * 2, short{2}, short{16}) + "data" +
                     Bytes(size);
  for (int written = 0; written < size; written += 2) wave += Bytes(level);
  return wave;
}

class AudioTest : public EngineFixture {
 protected:
  std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds, std::int16_t level = 0) {
    WriteAsset("Sound/" + name + ".wav", Wave(seconds, level));
    return Resources::Load<AudioClip>("Sound/" + name);
  }

  /// Waits until the device, which writes to a file, has put out this level.
  bool Hears(std::int16_t level) {
    // Gives up after about 30 seconds. The file keeps all earlier output, so each level a test
    // asks for has to be new.
    for (int tries = 0; tries < 3000; ++tries) {
      if (Files::Read(folder / "heard").find(Bytes(level, level, level, level)) != std::string::npos)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  AudioSource& source = Scenes::Root().AddChild("source").Add<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceClipsStillRunTheirCourse) {
  setenv("SDL_AUDIODRIVER", "none", true);
  Audio::Open();
  ASSERT_FALSE(Audio::IsOpen());

  source.clip = Clip("tune", 0.5f);
  source.Play();
  source.PlayOneShot(Clip("click", 0.1f));
  Wait(0.4);
  EXPECT_TRUE(source.IsPlaying());
  Wait(0.2);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  Wait(1);
  EXPECT_TRUE(source.IsPlaying());
  source.GetNode().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  // A loop counts as started once, however often it comes round.
  EXPECT_THAT(Audio::TakeStarted(), testing::ElementsAre("tune", "click", "tune"));
}

TEST_F(AudioTest, MusicAndOverlappingOneShotsAreMixedAtTheirVolumes) {
  setenv("SDL_AUDIODRIVER", "disk", true);
  setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), true);
  Audio::Open();
  ASSERT_TRUE(Audio::IsOpen());

  source.clip = Clip("music", 20, 1024);
  source.loop = true;
  source.Play();
  const auto effect = Clip("effect", 14, 256);
  source.PlayOneShot(effect);
  source.PlayOneShot(effect, 0.5f);
  // The music gives 1024, the effect 256 in full and 128 at half volume. The source's own volume
  // then halves all three.
  EXPECT_TRUE(Hears(1024 + 256 + 128));
  source.SetVolume(0.5f);
  EXPECT_TRUE(Hears(512 + 128 + 64));
  source.Stop();
  source.Play();
  EXPECT_TRUE(Hears(512));
}

TEST_F(AudioTest, DamagedClipsAreNamed) {
  // Both names are the opening marks of real sound formats, so the bytes look right at first and
  // make no sense after that.
  for (const std::string name : {"RIFF", "OggS"}) {
    WriteAsset(name + ".ogg", name + " and nothing that makes sense");
    EXPECT_EQ(Resources::Load<AudioClip>(name), nullptr);
    EXPECT_EQ(Log::CountRecent(name + ".ogg is damaged"), 1);
  }
}

}  // namespace
}  // namespace kestrapine
