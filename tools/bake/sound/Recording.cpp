/*
 * Measures, edits and encodes a buffer of interleaved stereo samples. Levels pass through
 * ToDecibels and ToAmplitude, so measuring and amplifying share one scale. Lengths come from
 * SamplesIn, which yields whole left and right pairs, and the cuts rely on that to keep the
 * channels from swapping. ToWav lays out 16-bit PCM by hand, while ToOgg hands the samples to a
 * one-use OggEncoder that gathers Ogg pages into a string.
 */
#include "bake/sound/Recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace kestrapine::bake {
namespace {

// Keeps log10 away from 0: an empty or all-zero recording reads as -200 dB instead of minus
// infinity.
constexpr double Silence = 1e-10;
constexpr double TailBelowPeak = -50;
constexpr double FadeSeconds = 0.03;
constexpr double SeamSeconds = 0.005;
constexpr float OggQuality = 0.4f;

double ToDecibels(double amplitude) {
  return 20 * std::log10(std::max(amplitude, Silence));
}

float ToAmplitude(double decibels) {
  return static_cast<float>(std::pow(10, decibels / 20));
}

void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
  // Only the low bytes are kept, so a negative sample comes out in two's complement: -2 in two
  // bytes is FE FF.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

class OggEncoder {
 public:
  OggEncoder() {
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, Recording::Channels, Recording::Rate, OggQuality) != 0) {
      throw std::runtime_error("the Vorbis encoder did not start");
    }
    vorbis_analysis_init(&state, &info);
    vorbis_block_init(&state, &block);
    // The serial number is usually random; a fixed one keeps the bytes the same.
    ogg_stream_init(&stream, 1);
  }
  OggEncoder(const OggEncoder&) = delete;
  OggEncoder& operator=(const OggEncoder&) = delete;

  ~OggEncoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_info_clear(&info);
  }

  std::string Encode(std::span<const float> samples) {
    constexpr std::size_t ChunkSamples = 4096;
    // The three header packets must come before the audio.
    WriteHeaders();
    for (std::size_t at = 0; at < samples.size(); at += ChunkSamples) {
      Write(samples.subspan(at, std::min(ChunkSamples, samples.size() - at)));
    }
    Write({});
    return bytes;
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    vorbis_comment_clear(&comment);
    // Flushing forces the headers out even though they do not fill a page, so that audio starts on
    // a fresh page, as Ogg Vorbis requires.
    TakePages(ogg_stream_flush);
  }

  /// No samples end the stream.
  void Write(std::span<const float> samples) {
    const int frames = static_cast<int>(samples.size() / Recording::Channels);
    float** planes = vorbis_analysis_buffer(&state, frames);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      planes[i % Recording::Channels][i / Recording::Channels] = samples[i];
    }
    // A count of 0 tells the encoder that the stream is over, and the loop below then drains what
    // it still holds back.
    vorbis_analysis_wrote(&state, frames);
    while (vorbis_analysis_blockout(&state, &block) == 1) {
      ogg_packet packet;
      // The block can give its packet directly because the variable bit rate set up in the
      // constructor has no bitrate management.
      vorbis_analysis(&block, &packet);
      ogg_stream_packetin(&stream, &packet);
      TakePages(ogg_stream_pageout);
    }
  }

  void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; next(&stream, &page) != 0;) {
      // The page points into memory of the stream, so it is copied before the next call can reuse
      // it.
      bytes.append(page.header, page.header + page.header_len);
      bytes.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info;
  vorbis_dsp_state state;
  vorbis_block block;
  ogg_stream_state stream;
  std::string bytes;
};

}  // namespace

std::size_t Recording::SamplesIn(double seconds) {
  // Rounding happens on frames, before the channels are multiplied in, so the result is even: 0.03
  // s is 1323 frames, or 2646 samples.
  return static_cast<std::size_t>(std::llround(seconds * Rate)) * Channels;
}

double Recording::Seconds() const {
  return static_cast<double>(samples.size()) / (Rate * Channels);
}

double Recording::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return ToDecibels(peak);
}

double Recording::Loudness(double windowSeconds) const {
  const std::size_t window = SamplesIn(windowSeconds);
  double energy = 0;
  double greatest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // The sum slides along: each sample enters once and leaves a window later, so one pass covers
    // every stretch.
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    greatest = std::max(greatest, energy);
  }
  // The divisor is the full window even for a shorter recording, which therefore reads as if
  // padded with silence. A steady sound half as long as the window reads 3 dB lower. The window
  // must not be 0 samples long.
  return ToDecibels(std::sqrt(greatest / static_cast<double>(window)));
}

bool Recording::IsSeamless() const {
  const std::size_t count = samples.size();
  const auto stepInto = [&](std::size_t i) {
    // The previous sample of the same channel, wrapping at the start: samples 0 and 1 are compared
    // with the last left and right ones.
    return std::abs(samples[i] - samples[(i + count - Channels) % count]);
  };
  float usual = 0;
  // Starts after the first frame, because the steps into samples 0 and 1 are the seam itself and
  // must not count as usual.
  for (std::size_t i = Channels; i < std::min(count, SamplesIn(SeamSeconds)); ++i) {
    usual = std::max({usual, stepInto(i), stepInto(count - i)});
  }
  return count > 0 && std::max(stepInto(0), stepInto(1)) <= usual;
}

void Recording::Amplify(double decibels) {
  const float factor = ToAmplitude(decibels);
  for (float& sample : samples) sample *= factor;
}

void Recording::WrapAt(double seconds) {
  const std::size_t length = SamplesIn(seconds);
  // An even length keeps left on left and right on right. The modulo lets a tail longer than the
  // loop go round more than once. The length must not be 0 if there are samples.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Recording::TrimTail() {
  // The threshold follows the peak: with a peak of -6 dB, frames at the end below -56 dB are
  // dropped.
  const float faint = ToAmplitude(Peak() + TailBelowPeak);
  std::size_t end = samples.size();
  while (end > 0 && std::max(std::abs(samples[end - 1]), std::abs(samples[end - 2])) < faint) end -= Channels;
  const std::size_t fade = SamplesIn(FadeSeconds);
  // The fade reuses the faint sound after the cut where there is some, and zeros where the
  // recording has ended.
  samples.resize(end + fade);
  for (std::size_t i = 0; i < fade; ++i) samples[end + i] *= 1 - static_cast<float>(i + 1) / fade;
}

std::string Recording::ToWav() const {
  constexpr std::size_t SampleSize = sizeof(std::int16_t);
  constexpr std::size_t FormatSize = 16;
  constexpr std::size_t IntegerFormat = 1;
  std::string wave = "WAVEfmt ";
  AppendLittleEndian(wave, FormatSize, 4);
  AppendLittleEndian(wave, IntegerFormat, 2);
  AppendLittleEndian(wave, Channels, 2);
  AppendLittleEndian(wave, Rate, 4);
  AppendLittleEndian(wave, Rate * Channels * SampleSize, 4);
  AppendLittleEndian(wave, Channels * SampleSize, 2);
  AppendLittleEndian(wave, SampleSize * 8, 2);
  wave += "data";
  AppendLittleEndian(wave, samples.size() * SampleSize, 4);
  // Samples must lie within -1 to 1, since a larger one would not fit the two bytes and would wrap
  // round.
  for (const float sample : samples) AppendLittleEndian(wave, std::lround(sample * INT16_MAX), SampleSize);

  std::string header = "RIFF";
  // The RIFF size counts everything after itself, so the body is built first.
  AppendLittleEndian(header, wave.size(), 4);
  return header + wave;
}

std::string Recording::ToOgg() const {
  return OggEncoder().Encode(samples);
}

}  // namespace kestrapine::bake
