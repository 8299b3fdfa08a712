/*
 * Turns a parsed score into a finished recording with FluidSynth. KeyEvents flattens the notes
 * into strikes and releases sorted by time, and Performance renders the sound between them, with
 * one synthesiser channel for each voice. Record then folds the tail into a loop or trims it,
 * brings the loudness to the target and checks the result. That order matters, since folding
 * changes the loudness and amplifying changes the peak.
 */
#include "bake/sound/Studio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <fluidsynth.h>

#include "content/kit/ContentError.h"

namespace kestrapine::bake {
namespace {

/// Long enough for the last note and the room to die away.
constexpr double TailSeconds = 5;
// Checked before amplifying, because the gain is the distance from the measured loudness and would
// be enormous for silence.
constexpr double SilentBelow = -70;
constexpr double HighestPeak = -1;

constexpr int VolumeControl = 7;
constexpr int PanControl = 10;
constexpr int ReverbControl = 91;

/// A velocity of 0 lets the key go.
struct KeyEvent {
  // Counts samples of both channels, like Recording::samples, not frames.
  std::size_t sample;
  int velocity;
  int voice;
  int key;

  // Compares members in the order they are declared. At the same sample a velocity of 0 sorts
  // first, so a key is let go before it is struck again.
  auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> KeyEvents(const Score& score) {
  const auto sampleAt = [&](double beat) { return Recording::SamplesIn(score.SecondsOf(beat)); };
  std::vector<KeyEvent> events;
  for (const Score::Note& note : score.notes) {
    const double end = note.start + note.length + score.voices[note.voice].ring;
    events.push_back({sampleAt(note.start), note.velocity, note.voice, note.key});
    events.push_back({sampleAt(end), 0, note.voice, note.key});
  }
  std::ranges::sort(events);
  return events;
}

class Performance {
 public:
  explicit Performance(const Score& score) : score(score) {
    // Settings must be in place before the synthesiser is created from them. The rate has to match
    // Recording's, or pitch and timing would be off.
    fluid_settings_setnum(settings.get(), "synth.sample-rate", Recording::Rate);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", score.room);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.5);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 1);
    synth.reset(new_fluid_synth(settings.get()));
    const int font = fluid_synth_sfload(synth.get(), Studio::SoundFont, 0);
    content::Require(font != FLUID_FAILED, "cannot load {}", Studio::SoundFont);
    for (int channel = 0; channel < std::ssize(score.voices); ++channel) Seat(channel, font);
  }

  Recording Play() {
    // A key struck again while it rings must not be let go by the earlier note's end.
    std::map<std::pair<int, int>, int> held;
    for (const KeyEvent& event : KeyEvents(score)) {
      // Everything before the event is rendered first, so that the event takes effect exactly at
      // its sample.
      RenderUpTo(event.sample);
      int& count = held[{event.voice, event.key}];
      count += event.velocity > 0 ? 1 : -1;
      // With strikes at 0 and 2 and ends at 3 and 5, the count goes 1, 2, 1, 0, and only the end
      // at 5 releases the key.
      if (event.velocity > 0 || count == 0)
        fluid_synth_noteon(synth.get(), event.voice, event.key, event.velocity);
    }
    RenderUpTo(recording.samples.size() + Recording::SamplesIn(TailSeconds));
    // The recording is moved out, so a Performance plays once.
    return std::move(recording);
  }

 private:
  void Seat(int channel, int font) {
    const Score::Voice& voice = score.voices[channel];
    const auto [bank, program] = voice.instrument;
    content::Require(fluid_synth_program_select(synth.get(), channel, font, bank, program) == FLUID_OK,
                     "the synthesiser cannot play the voice '{}'", voice.name);
    SetControl(channel, VolumeControl, voice.volume);
    // Maps -1 to 1 onto 0 to 1. The centre, 0.5, becomes 63.5 and rounds to 64, the middle of the
    // MIDI range.
    SetControl(channel, PanControl, (voice.pan + 1) / 2);
    SetControl(channel, ReverbControl, score.room);
  }

  void SetControl(int channel, int control, double share) {
    fluid_synth_cc(synth.get(), channel, control,
                   static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * 127)));
  }

  void RenderUpTo(std::size_t sample) {
    constexpr int Stride = Recording::Channels;
    const std::size_t done = recording.samples.size();
    if (sample == done) return;
    recording.samples.resize(sample);
    // Taken after the resize, which may move the buffer.
    float* out = recording.samples.data() + done;
    // Left and right share one buffer, starting at 0 and 1 and advancing by 2. The length is given
    // in frames.
    fluid_synth_write_float(synth.get(), static_cast<int>(sample - done) / Stride, out, 0, Stride, out, 1,
                            Stride);
  }

  const Score& score;
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{new_fluid_settings(),
                                                                          delete_fluid_settings};
  // Declared after the settings so that it is destroyed before them, as FluidSynth requires.
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{nullptr, delete_fluid_synth};
  Recording recording;
};

}  // namespace

Recording Studio::Record(const Score& score, const Mastering& mastering) {
  const double seconds = score.SecondsOf(score.beats);
  // These two checks need only the score, so they fail before anything is played.
  content::Require(score.loops || !mastering.mustLoop, "it must loop");
  content::Require(seconds >= mastering.minSeconds, "it lasts {:.1f} s, less than {} s", seconds,
                   mastering.minSeconds);

  Recording recording = Performance(score).Play();
  if (score.loops) {
    recording.WrapAt(seconds);
  } else {
    recording.TrimTail();
  }
  const double loudness = recording.Loudness(mastering.windowSeconds);
  content::Require(loudness > SilentBelow, "it is silent");
  // With a target of -26, a gain of 2 and a measured loudness of -20, the sound changes by -4 dB.
  recording.Amplify(mastering.loudness + score.gain - loudness);

  const double peak = recording.Peak();
  content::Require(peak <= HighestPeak, "it would clip, with a peak of {:.1f} dB", peak);
  content::Require(!score.loops || recording.IsSeamless(), "its loop has a seam");
  return recording;
}

}  // namespace kestrapine::bake
