/*
 * Plans one step for each ".score" file under the music and effects folders. A step parses its
 * score, has Studio record it with the mastering of its kind, and encodes the result as Ogg or
 * WAV.
 */
#include "bake/frame/Disk.h"
#include "bake/frame/Plan.h"
#include "bake/sound/Studio.h"

namespace kestrapine::bake {
namespace {

struct SoundKind {
  const char* sources;
  const char* folder;
  const char* extension;
  Mastering mastering;
  std::string (Recording::*encode)() const;
};

constexpr SoundKind Kinds[] = {
    {"content/music", "Sound/BGM/", ".ogg", MusicMastering, &Recording::ToOgg},
    {"content/effects", "Sound/Sfx/", ".wav", EffectMastering, &Recording::ToWav},
};

void AddScore(Plan& plan, const SoundKind& kind, const std::filesystem::path& file) {
  const std::string source = file.lexically_relative(plan.root).string();
  // Kind and file are captured by value, because the step can run after the loop's variables are
  // gone. Only the stem reaches the output name, so stems must differ within a kind.
  plan.Add({source, plan.Sources({source, "tools/bake/sound"}), [kind, file](Outputs& outputs) {
              const Recording recording = Studio::Record(Score::Parse(ReadFile(file)), kind.mastering);
              outputs[kind.folder + file.stem().string() + kind.extension] = (recording.*kind.encode)();
            }});
}

const Recipe recipe([](Plan& plan) {
  for (const SoundKind& kind : Kinds) {
    for (const std::filesystem::path& file : FilesUnder(plan.root / kind.sources)) {
      if (file.extension() == ".score") AddScore(plan, kind, file);
    }
  }
});

}  // namespace
}  // namespace kestrapine::bake
