/*
 * Plays music, effects and click sounds in an engine that does not draw, and judges them by the
 * clip names that Audio reports as started and by the state of the music source. A test sets
 * sounds off, lets engine time pass with Wait, then takes the list of started clips. The manager
 * and its music source are bound once in the fixture and shared by the test bodies.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/audio/PlayClickFx.h"
#include "game/audio/SequentialSoundPlayer.h"
#include "game/audio/SoundManager.h"
#include "tests/support/EngineFixture.h"

namespace kestrapine {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum SoundStartMode;

class Sound : public EngineFixture {
 protected:
  Sound() : EngineFixture(WithBakedAssets()) { engine.SetDrawing(false); }

  SoundManager& sound = *SoundManager::Instance();
  // Has to stay below sound, because members are initialised in the order of their declaration and
  // this one reads it.
  const AudioSource& music = *sound.bgmSource;
};

TEST_F(Sound, TheTrackThatIsPlayingGoesOn) {
  sound.SetBGMVolume(SoundVolume::Low);
  sound.PlayBGM(BGMClip::BGM_main, FadeUp_Start);
  EXPECT_EQ(music.Volume(), 0);
  Wait(2.1);
  EXPECT_FLOAT_EQ(music.Volume(), 0.2f);
  // The track already plays, so this request starts nothing: two names are reported for three
  // calls.
  sound.PlayBGM(BGMClip::BGM_main, Immediately);
  sound.PlayBGM(BGMClip::BGM_paint, Immediately);
  EXPECT_THAT(Audio::TakeStarted(), ElementsAre("BGM_main", "BGM_paint"));
}

TEST_F(Sound, AFadeOutStopsItsOwnTrackButNotTheNext) {
  sound.PlayBGM(BGMClip::BGM_paint, Immediately);
  sound.StopBGMwithFade(0.5f);
  Wait(0.6);
  EXPECT_FALSE(music.IsPlaying());

  sound.PlayBGM(BGMClip::BGM_paint, Immediately);
  sound.StopBGMwithFade(0.5f);
  // The next track begins while the half-second fade of the former is still running. When 0.6 s
  // have passed, that fade must neither have stopped the new track nor have left its volume
  // lowered.
  sound.PlayBGM(BGMClip::BGM_main, Immediately);
  Wait(0.6);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.Volume(), sound.MusicVolume);
}

TEST_F(Sound, TheSwitchesAndAMissingClipGiveSilence) {
  SoundManager::PlaySfx(SfxClip::None);
  sound.MusicOn = sound.SfxOn = false;
  sound.PlayRandomPuzzleBGM(Immediately);
  SoundManager::PlaySfx(SfxClip::Click_01);
  sound.PlayLoopingSFx(SfxClip::intro_embient, 1, Immediately);
  EXPECT_THAT(Audio::TakeStarted(), IsEmpty());
  EXPECT_EQ(Log::Count(Log::Level::Error), 0);
}

TEST_F(Sound, DelaysCountFromTheStart) {
  auto& player = Scenes::Root().AddChild("player").Add<SequentialSoundPlayer>();
  player.soundFX = {SfxClip::dragEnd, SfxClip::dragStart};
  // Both delays run from the same moment, so the second clip sounds at 0.5 s and the first at 1 s.
  // Added up, they would put dragStart at 1.5 s, after the wait has ended.
  player.delayTime = {1, 0.5f};
  Wait(1.1);
  EXPECT_THAT(Audio::TakeStarted(), ElementsAre("dragStart", "dragEnd"));
}

TEST_F(Sound, AButtonComesBackToItsOwnSizeAfterQuickClicks) {
  Node& node = Scenes::Root().AddChild("button");
  node.SetLocalScale(2);
  node.Add<Button>();
  auto& click = node.Add<PlayClickFx>();
  click.PlaySfx();
  Wait(0.1);
  EXPECT_NEAR(node.LocalScale().x, 2.4f, 0.02f);
  // This click comes while the node is still enlarged to 1.2 times its size, 2.4 for 2. If the
  // effect took the current scale as the one to return to, the node would end too large.
  click.PlaySfx();
  Wait(0.3);
  EXPECT_NEAR(node.LocalScale().x, 2, 1e-4f);
  EXPECT_THAT(Audio::TakeStarted(), ElementsAre("Click_01", "Click_01"));
}

}  // namespace

}  // namespace kestrapine
