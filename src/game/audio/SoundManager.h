#pragma once

#include <map>
#include <memory>

#include "engine/core/Tween.h"
#include "game/audio/SoundIds.h"
#include "game/base/PersistentSingleton.h"

namespace kestrapine {

struct AudioClip;
class AudioSource;

/// Plays one looping track, overlapping effects and one looping effect. It makes its own sources.
class SoundManager : public PersistentSingleton<SoundManager> {
 public:
  /// These gate what is started; they stop nothing.
  bool MusicOn = true;
  bool SfxOn = true;
  float MusicVolume = 0.3f;

  Ref<AudioSource> bgmSource;
  Ref<AudioSource> sfxSource;
  Ref<AudioSource> loopSfxSource;

  /// The track that is already playing goes on from where it is.
  void PlayBGM(BGMClip track, SoundStartMode startMode);
  void PlayRandomPuzzleBGM(SoundStartMode startMode);
  void StopBGM();
  /// A track that is started during the fade is not stopped by it.
  void StopBGMwithFade(float fadeTime);
  void SetBGMVolume(SoundVolume volume);

  static void PlaySfx(SfxClip name);
  static void Play2D(const std::shared_ptr<AudioClip>& clip, float volume = 1);

  void PlayLoopingSFx(SfxClip effect, float fxVolume, SoundStartMode startMode);
  void StopLoopingSFx();

 protected:
  void OnCreated() override;

 private:
  /// Null for one that has no file.
  std::shared_ptr<AudioClip> ClipOf(SfxClip effect);
  std::shared_ptr<AudioClip> ClipOf(BGMClip track);

  std::map<SfxClip, std::shared_ptr<AudioClip>> sfxClipsDic;
  std::map<BGMClip, std::shared_ptr<AudioClip>> BGMClipDic;
  Tween musicFade;
  Tween loopFade;
};

}  // namespace kestrapine
