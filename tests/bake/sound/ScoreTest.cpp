/*
 * Parses short scores from text and checks the notes that come out, or the exact error message
 * with its line number.
 */
#include <gmock/gmock.h>

#include "bake/sound/Score.h"
#include "content/kit/ContentError.h"

namespace kestrapine::bake {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Score, RepeatsAnAccompanimentOverTheHarmonyAndJoinsSections) {
  const Score score = Score::Parse(R"(
    bar 2
    voice harp
    chord C C4 E4
    chord Bb Bb3 D4
    phrase figure 2:1.5 1:0.5 |
    section One
    harmony: C:2 | Bb |
    harp: $figure  // twice
    section Two
    harp: f -:1 F#4+A4
  )");
  std::vector<std::tuple<int, double, double>> notes;
  for (const Score::Note& note : score.notes) notes.emplace_back(note.key, note.start, note.length);

  // The harmony lasts four beats and the figure two, so the figure sounds twice. Its tone 2 is E4
  // (64) over C and D4 (62) over Bb. Section Two starts at beat 4, and its rest of one beat puts
  // the chord at beat 5.
  EXPECT_THAT(notes, ElementsAre(FieldsAre(64, 0, 1.5), FieldsAre(60, 1.5, 0.5), FieldsAre(62, 2, 1.5),
                                 FieldsAre(58, 3.5, 0.5), FieldsAre(66, 5, 1), FieldsAre(69, 5, 1)));
  EXPECT_EQ(score.beats, 6);
  EXPECT_GT(score.notes.back().velocity, score.notes.front().velocity);
}

TEST(Score, NamesTheLineAndTheFault) {
  const std::pair<std::string, std::string> cases[] = {
      {"harp: C4 D4 E4 |", "line 2: a bar line falls after 3 of 4 beats"},
      {"harp: H4", "line 2: 'H4' is no note"},
      {"harp: C4:0", "line 2: '0' must be above 0"},
      {"harp: C4:long", "line 2: 'long' is no number"},
      {"harp: $theme", "line 2: unknown phrase 'theme'"},
      {"flute: C4", "line 2: unknown voice 'flute'"},
      {"voice kazoo", "line 2: unknown instrument 'kazoo'"},
      {"tempo", "line 2: 'tempo' needs a value"},
      {"harp: 1", "line 2: a chord tone has no harmony under it"},
      {"harmony: X\nharp: 1", "line 2: unknown chord 'X'"},
      {"chord C C4\nharmony: C\nharp: 2", "line 4: C has no tone 2"},
      {"harp: C4:3\nharmony: C:4", "line 2: 3 beats do not fill a section of 4"},
      {"harp: -", "line 2: the score has no notes"},
  };
  for (const auto& [text, message] : cases) {
    const std::string score = "voice harp\n" + text;
    EXPECT_THAT([&] { Score::Parse(score); }, testing::ThrowsMessage<content::ContentError>(message));
  }
}

}  // namespace
}  // namespace kestrapine::bake
