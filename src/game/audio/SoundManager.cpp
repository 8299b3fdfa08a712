#include "game/audio/SoundManager.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

namespace kestrapine {

namespace {

constexpr float MusicFadeSeconds = 2;
constexpr float LoopFadeSeconds = 3;
constexpr float LowVolume = 0.2f;

template <class Id>
std::shared_ptr<AudioClip> Cached(std::map<Id, std::shared_ptr<AudioClip>>& clips, const std::string& folder,
                                  Id id) {
  const auto [entry, isNew] = clips.try_emplace(id);
  if (isNew) entry->second = Resources::Find<AudioClip>(folder + std::string(Enums::Name(id)));
  return entry->second;
}

Tween Fade(AudioSource& source, float volume, float seconds) {
  return Tween::To(
      &source, [&source] { return source.Volume(); }, [&source](float value) { source.SetVolume(value); },
      volume, seconds);
}

/// Takes over from whatever fade the source is in.
void BringUp(AudioSource& source, Tween& fade, float volume, SoundStartMode startMode, float fadeSeconds) {
  fade.Kill();
  const bool isImmediate = startMode == SoundStartMode::Immediately;
  source.SetVolume(isImmediate ? volume : 0);
  if (!isImmediate) fade = Fade(source, volume, fadeSeconds);
}

}  // namespace

void SoundManager::OnCreated() {
  PersistentSingleton::OnCreated();
  if (GetNode().IsBeingDestroyed()) return;

  for (Ref<AudioSource>* source : {&bgmSource, &sfxSource, &loopSfxSource})
    *source = GetNode().Add<AudioSource>();
  bgmSource->loop = true;
  loopSfxSource->loop = true;
  Log::Warning("SoundManager is initialized.");
}

void SoundManager::PlayBGM(BGMClip track, SoundStartMode startMode) {
  BringUp(*bgmSource, musicFade, MusicVolume, startMode, MusicFadeSeconds);
  if (!MusicOn) return;

  std::shared_ptr<AudioClip> clip = ClipOf(track);
  if (clip == bgmSource->clip) return;
  bgmSource->clip = std::move(clip);
  bgmSource->Play();
}

void SoundManager::PlayRandomPuzzleBGM(SoundStartMode startMode) {
  PlayBGM(Random::Range(0, 2) == 0 ? BGMClip::BGM_paint : BGMClip::BGM_paint01, startMode);
}

void SoundManager::StopBGM() {
  bgmSource->Stop();
  bgmSource->clip = nullptr;
}

void SoundManager::StopBGMwithFade(float fadeTime) {
  musicFade.Kill();
  musicFade = Fade(*bgmSource, 0, fadeTime).OnComplete(this, &SoundManager::StopBGM);
}

void SoundManager::SetBGMVolume(SoundVolume volume) {
  MusicVolume = volume == SoundVolume::Off ? 0 : volume == SoundVolume::Low ? LowVolume : 1;
  musicFade.Kill();
  bgmSource->SetVolume(MusicVolume);
}

void SoundManager::PlaySfx(SfxClip name) {
  if (const Ref<SoundManager> sound = Instance()) Play2D(sound->ClipOf(name));
}

void SoundManager::Play2D(const std::shared_ptr<AudioClip>& clip, float volume) {
  const Ref<SoundManager> sound = Instance();
  if (sound && sound->SfxOn && clip) sound->sfxSource->PlayOneShot(clip, volume);
}

void SoundManager::PlayLoopingSFx(SfxClip effect, float fxVolume, SoundStartMode startMode) {
  if (!SfxOn) return;
  BringUp(*loopSfxSource, loopFade, fxVolume, startMode, LoopFadeSeconds);
  loopSfxSource->clip = ClipOf(effect);
  loopSfxSource->Play();
}

void SoundManager::StopLoopingSFx() {
  loopSfxSource->Stop();
}

std::shared_ptr<AudioClip> SoundManager::ClipOf(SfxClip effect) {
  return Cached(sfxClipsDic, "Sound/Sfx/", effect);
}

std::shared_ptr<AudioClip> SoundManager::ClipOf(BGMClip track) {
  return Cached(BGMClipDic, "Sound/BGM/", track);
}

}  // namespace kestrapine
