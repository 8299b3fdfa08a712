/*
 * Plays a clip through the mixer's one music stream or on a channel, and without a device only
 * counts its time. The constructor tries the stream first, then a channel. The shared holder
 * records say whose the stream and each channel are, and a voice checks them before it touches
 * either.
 */
#include "engine/audio/Voice.h"

#include <cmath>
#include <limits>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace kestrapine {
namespace {

/// Decoding a longer clip at once would stall a frame.
constexpr float StreamedSeconds = 15;
constexpr int Forever = -1;
constexpr int AnyGroup = -1;

/// The mixer streams one clip at a time.
const Voice* streamHolder = nullptr;
Mix_Music* stream = nullptr;
/// A channel passes to another voice as soon as its sound has run out.
std::map<int, const Voice*> channelHolders;

int MixerVolume(float volume) {
  return std::lround(volume * MIX_MAX_VOLUME);
}

SDL_RWops* Reader(const AudioClip& clip) {
  // The reader points into the clip's bytes without copying them, so the clip must outlive a
  // stream; the voice's own `clip` sees to that.
  return SDL_RWFromConstMem(clip.bytes.data(), clip.bytes.size());
}

}  // namespace

// `endTime` reads `clip`, since `played` is already moved from; `clip` must therefore stay
// declared before it.
Voice::Voice(std::shared_ptr<AudioClip> played, bool loops, float volume)
    : clip(std::move(played)),
      endTime(loops ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + clip->seconds) {
  Audio::NoteStarted(clip->name);
  if (!Audio::IsOpen()) return;
  const int repeats = loops ? Forever : 0;
  if (!StartStream(repeats, volume)) StartChannel(repeats, volume);
}

Voice::~Voice() {
  if (HoldsStream()) {
    Mix_FreeMusic(stream);
    streamHolder = nullptr;
  }
  if (HoldsChannel()) {
    Mix_HaltChannel(*channel);
    channelHolders.erase(*channel);
  }
}

bool Voice::IsPlaying() const {
  return Time::UnscaledNow() < endTime || (HoldsStream() && Mix_PlayingMusic()) ||
         (HoldsChannel() && Mix_Playing(*channel));
}

void Voice::SetVolume(float volume) {
  if (HoldsStream()) Mix_VolumeMusic(MixerVolume(volume));
  if (HoldsChannel()) Mix_Volume(*channel, MixerVolume(volume));
}

bool Voice::StartStream(int repeats, float volume) {
  // A second long clip, while the stream is held, goes to a channel and is decoded whole.
  if (clip->seconds < StreamedSeconds || streamHolder) return false;
  stream = Mix_LoadMUS_RW(Reader(*clip), SDL_TRUE);
  if (!stream) return false;
  streamHolder = this;
  // Only after the holder is set, because `SetVolume` skips what this voice does not hold.
  SetVolume(volume);
  Mix_PlayMusic(stream, repeats);
  return true;
}

void Voice::StartChannel(int repeats, float volume) {
  if (!clip->samples) clip->samples.reset(Mix_LoadWAV_RW(Reader(*clip), SDL_TRUE), Mix_FreeChunk);
  if (!clip->samples) return Log::Error("The sound {} cannot be played: {}", clip->name, Mix_GetError());
  const int freeChannel = Mix_GroupAvailable(AnyGroup);
  // With every channel busy the voice stays silent, yet counts as playing until `endTime`.
  if (freeChannel < 0) return;
  channel = freeChannel;
  channelHolders[freeChannel] = this;
  SetVolume(volume);
  Mix_PlayChannel(freeChannel, clip->samples.get(), repeats);
}

bool Voice::HoldsStream() const {
  return streamHolder == this;
}

bool Voice::HoldsChannel() const {
  return channel && channelHolders[*channel] == this;
}

}  // namespace kestrapine
