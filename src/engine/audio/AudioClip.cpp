/*
 * Measures an encoded clip's length and keeps its bytes as they came, not the decoded samples.
 * Decode picks the Ogg or the wave reader from the first bytes, and every failure leaves as an
 * exception that says why.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <stdexcept>

#include <SDL.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace kestrapine {
namespace {

float OggSeconds(const std::string& bytes) {
  int error = 0;
  // The deleter closes the stream on every way out.
  const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> stream(
      stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &error,
                             nullptr),
      stb_vorbis_close);
  if (!stream) throw std::runtime_error("it is not Ogg Vorbis");
  return stb_vorbis_stream_length_in_seconds(stream.get());
}

float WaveSeconds(const std::string& bytes) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 size = 0;
  // SDL_TRUE makes SDL free the reader, even on failure; the samples remain ours to free.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), SDL_TRUE, &format, &samples, &size)) {
    throw std::runtime_error(SDL_GetError());
  }
  SDL_FreeWAV(samples);
  // For 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes, so 176400 bytes at 44100 Hz last 1 second.
  const int bytesPerFrame = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  return static_cast<float>(size) / bytesPerFrame / format.freq;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& bytes, const std::string& path) {
  const float seconds = bytes.starts_with("OggS") ? OggSeconds(bytes) : WaveSeconds(bytes);
  if (seconds <= 0) throw std::runtime_error("it holds no sound");
  return std::make_shared<AudioClip>(
      AudioClip{.name = std::filesystem::path(path).filename(), .seconds = seconds, .bytes = bytes});
}

}  // namespace kestrapine
