/*
 * Turns unsaved changes in PlayData into timed writes. OnFrame clears the wait while there is
 * nothing to write; otherwise it measures the wait and writes once `delay` has run out. A save
 * that is replaced reaches sound and graphics through the signal connected in OnCreated.
 */
#include "game/player/SaveKeeper.h"

#include "engine/core/Time.h"
#include "game/audio/SoundManager.h"
#include "game/base/GraphicSettingManager.h"
#include "game/player/PlayData.h"

namespace kestrapine {

namespace {

void ApplySettings() {
  const SaveData& save = PlayData::Data();
  const Ref<SoundManager> sound = SoundManager::Instance();
  sound->MusicOn = save.bgmOn;
  sound->SfxOn = save.sfxOn;
  if (!save.bgmOn) sound->StopBGM();
  GraphicSettingManager::Instance()->ChangeGraphicSetting(save.graphicSetting);
}

}  // namespace

void SaveKeeper::LoadSave() {
  if (Instance()) PlayData::Load();
}

void SaveKeeper::OnCreated() {
  PersistentSingleton::OnCreated();
  PlayData::replaced.Connect(this, ApplySettings);
}

void SaveKeeper::OnFrame() {
  if (!PlayData::IsDirty || !PlayData::IsLoaded()) {
    dirtySince.reset();
    delay = WriteDelay;
    return;
  }
  const double now = Time::UnscaledNow();
  // Later changes do not restart the wait: a state first seen dirty at 10.0 is written at the
  // first frame from 11.0 on, when the delay is 1.
  if (!dirtySince) dirtySince = now;
  if (now - *dirtySince < delay) return;
  // A write that fails leaves the state dirty, and so is tried again later.
  dirtySince.reset();
  delay = PlayData::SaveData() ? WriteDelay : RetryDelay;
}

void SaveKeeper::OnPause(bool paused) {
  if (paused) PlayData::AutoSave();
}

void SaveKeeper::OnQuit() {
  PlayData::AutoSave();
  PersistentSingleton::OnQuit();
}

}  // namespace kestrapine
