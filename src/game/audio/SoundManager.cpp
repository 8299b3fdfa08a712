/*
 * Loads the clips when the manager is created and plays them through three sources, for the music,
 * the single effects and the looping effect. Music and loop each have one fade, and a new start
 * kills the old fade before it sets the volume. The static effect calls go through the singleton
 * and do nothing when there is none.
 */
#include "game/audio/SoundManager.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

namespace kestrapine {

namespace {

constexpr float MusicFadeSeconds = 2;
constexpr float LoopFadeSeconds = 3;
constexpr float LowVolume = 0.2f;

/// Null for a member that has no file.
template <class Id>
void ReadAll(std::map<Id, std::shared_ptr<AudioClip>>& clips, const std::string& folder) {
  // A clip that is not found is still entered, as null, so playing it later is silent and does not
  // search again.
  for (const Id id : Enums::Get<Id>())
    clips[id] = Resources::Find<AudioClip>(folder + std::string(Enums::Name(id)));
}

template <class Id>
std::shared_ptr<AudioClip> Find(const std::map<Id, std::shared_ptr<AudioClip>>& clips, Id id) {
  const auto entry = clips.find(id);
  return entry == clips.end() ? nullptr : entry->second;
}

Tween Fade(AudioSource& source, float volume, float seconds) {
  return Tween::To(
      &source, [&source] { return source.Volume(); }, [&source](float value) { source.SetVolume(value); },
      volume, seconds);
}

/// Takes over from whatever fade the source is in.
void BringUp(AudioSource& source, Tween& fade, float volume, SoundStartMode startMode, float fadeSeconds) {
  // Without this the old fade would go on writing its own volume over the new one.
  fade.Kill();
  const bool isImmediate = startMode == SoundStartMode::Immediately;
  source.SetVolume(isImmediate ? volume : 0);
  if (!isImmediate) fade = Fade(source, volume, fadeSeconds);
}

}  // namespace

void SoundManager::OnCreated() {
  PersistentSingleton::OnCreated();
  // A manager that is already being destroyed must not read the clips or add sources.
  if (GetNode().IsBeingDestroyed()) return;
  // Read at once, so that no effect waits for its file in the frame that plays it.
  ReadAll(sfxClipsDic, "Sound/Sfx/");
  ReadAll(BGMClipDic, "Sound/BGM/");

  for (Ref<AudioSource>* source : {&bgmSource, &sfxSource, &loopSfxSource})
    *source = GetNode().Add<AudioSource>();
  bgmSource->loop = true;
  loopSfxSource->loop = true;
  Log::Warning("SoundManager is initialized.");
}

void SoundManager::PlayBGM(BGMClip track, SoundStartMode startMode) {
  // Also cancels a running StopBGMwithFade, whose completion would otherwise stop the music. This
  // happens before the checks below, so a track that was fading out comes back up even when it is
  // the one asked for.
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
  // PlayBGM returns early when the clip is unchanged, so a stopped track could not be started
  // again if its clip stayed here.
  bgmSource->clip = nullptr;
}

void SoundManager::StopBGMwithFade(float fadeTime) {
  musicFade.Kill();
  musicFade = Fade(*bgmSource, 0, fadeTime).OnComplete(this, &SoundManager::StopBGM);
}

void SoundManager::SetBGMVolume(SoundVolume volume) {
  // Gives 0 for Off, 0.2 for Low and 1 for Nomal. The value is kept because PlayBGM brings later
  // tracks up to it.
  MusicVolume = volume == SoundVolume::Off ? 0 : volume == SoundVolume::Low ? LowVolume : 1;
  musicFade.Kill();
  bgmSource->SetVolume(MusicVolume);
}

void SoundManager::PlaySfx(SfxClip name) {
  if (const Ref<SoundManager> sound = Instance()) Play2D(sound->ClipOf(name));
}

void SoundManager::Play2D(const std::shared_ptr<AudioClip>& clip, float volume) {
  const Ref<SoundManager> sound = Instance();
  // A null clip, from an id without a file, is skipped here, so PlaySfx need not check it.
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
  return Find(sfxClipsDic, effect);
}

std::shared_ptr<AudioClip> SoundManager::ClipOf(BGMClip track) {
  return Find(BGMClipDic, track);
}

}  // namespace kestrapine
