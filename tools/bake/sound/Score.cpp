/*
 * Reads the score notation line by line into a flat list of notes timed in beats from the start of
 * the piece. Definitions take effect as they are read, while the steps of each voice wait in a
 * staff until the section ends. Only then is the section's length known, so EndSection repeats the
 * shorter staves, looks up chord tones in the harmony and appends the notes. Voices and phrases
 * must therefore be defined before the lines that use them, but a chord may follow within the same
 * section. Faults are thrown with a line number.
 */
#include "bake/sound/Score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <map>
#include <span>
#include <sstream>

#include "content/kit/ContentError.h"

namespace kestrapine::bake {
namespace {

using Words = std::vector<std::string>;
using WordSpan = std::span<const std::string>;
template <class Value>
using Names = std::map<std::string, Value>;

// Beats are sums of decimal fractions, and ten steps of 0.1 do not add up to exactly 1.
constexpr double Tolerance = 1e-6;
constexpr int DownbeatAccent = 5;
constexpr int OffbeatAccent = -4;

// With the accents added, velocities run from 40 to 99, so they stay below MIDI's 127 and above 0,
// which would release the key.
const Names<int> Dynamics = {{"pp", 44}, {"p", 56}, {"mp", 68}, {"mf", 80}, {"f", 94}};

// Bank and program, counted from 0. The name in a score's voice line is looked up here, so it
// names both the voice and its instrument.
const Names<Score::Instrument> Instruments = {
    {"piano", {0, 0}},       {"electricPiano", {0, 4}}, {"celesta", {0, 8}},  {"glockenspiel", {0, 9}},
    {"musicBox", {0, 10}},   {"vibraphone", {0, 11}},   {"marimba", {0, 12}}, {"guitar", {0, 24}},
    {"bass", {0, 32}},       {"pizzicato", {0, 45}},    {"harp", {0, 46}},    {"strings", {0, 49}},
    {"clarinet", {0, 71}},   {"flute", {0, 73}},        {"pad", {0, 89}},     {"kalimba", {0, 108}},
    {"woodblock", {0, 115}}, {"drums", {128, 0}}};

Words Split(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

bool IsMultiple(double value, double unit) {
  // The remainder is taken to the nearest multiple, so a value just short of one passes too:
  // 3.9999999 against 4 gives -0.0000001, where fmod would give 3.9999999.
  return std::abs(std::remainder(value, unit)) < Tolerance;
}

/// A note, chord or rest as written, before the harmony is applied.
struct Step {
  std::string symbol;
  double start = 0;
  double length = 0;
  int velocity = 0;
  // Kept because chords and tones are resolved at the end of the section, when the parser has
  // moved on to a later line.
  int line = 0;
};

/// What one voice, or the harmony, has in one section. Length and velocity hold until they are changed.
struct Staff {
  std::vector<Step> steps;
  double end = 0;
  double length = 1;
  int velocity = Dynamics.at("mp");
};

class Parser {
 public:
  Score Read(std::string_view text) {
    std::istringstream stream{std::string(text)};
    for (std::string row; std::getline(stream, row);) {
      ++line;
      // Phrases are expanded before the first word is looked at, so a phrase can supply the
      // keyword as well.
      const Words words = Expand(Split(row.substr(0, row.find("//"))));
      if (!words.empty()) ReadLine(words.front(), WordSpan(words).subspan(1));
    }
    // The last section has no "section" line after it to close it.
    EndSection();
    if (score.notes.empty()) Fail(line, "the score has no notes");
    return score;
  }

 private:
  [[noreturn]] static void Fail(int at, const std::string& fault) {
    throw content::ContentError("line {}: {}", at, fault);
  }

  template <class Value>
  static const Value& Find(const Names<Value>& names, const std::string& name, const char* kind, int at) {
    const auto found = names.find(name);
    if (found == names.end()) Fail(at, fmt::format("unknown {} '{}'", kind, name));
    return found->second;
  }

  /// The MIDI key of a name such as "C4", "F#3" or "Bb5".
  static int Key(const std::string& name, int at) {
    // A letter's position is its semitone above C, with spaces standing for the black keys: F is
    // at 5 and B at 11. So "C4" is (4 + 1) * 12 + 0 = 60, and "Bb5" is 72 + 11 - 1 = 82.
    constexpr std::string_view Letters = "C D EF G A B";
    const auto semitone = name.empty() ? Letters.npos : Letters.find(name.front());
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (semitone == Letters.npos || name.size() != 2u + altered || name.back() < '0' || name.back() > '8') {
      Fail(at, fmt::format("'{}' is no note", name));
    }
    const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
    return (name.back() - '0' + 1) * 12 + static_cast<int>(semitone) + accidental;
  }

  double Number(const std::string& word) const {
    double value = 0;
    const char* end = word.data() + word.size();
    // The whole word must be consumed, so "4x" is refused rather than read as 4.
    if (word.empty() || std::from_chars(word.data(), end, value).ptr != end) {
      Fail(line, fmt::format("'{}' is no number", word));
    }
    return value;
  }

  double Positive(const std::string& word) const {
    const double value = Number(word);
    // Written as a negation so that "nan", which from_chars accepts, fails as well.
    if (!(value > 0)) Fail(line, fmt::format("'{}' must be above 0", word));
    return value;
  }

  Words Expand(const Words& words) const {
    Words expanded;
    for (const std::string& word : words) {
      const Words meaning =
          word.starts_with('$') ? Find(phrases, word.substr(1), "phrase", line) : Words{word};
      // One level is enough: phrase lines are expanded before they are stored, so a stored phrase
      // holds no "$" words. It keeps what the inner phrase held at that moment.
      expanded.insert(expanded.end(), meaning.begin(), meaning.end());
    }
    return expanded;
  }

  void ReadLine(const std::string& keyword, WordSpan rest) {
    if (keyword.ends_with(':')) return ReadStaff(keyword.substr(0, keyword.size() - 1), rest);
    // Closes the section before this line; the words after the keyword are ignored.
    if (keyword == "section") return EndSection();
    if (keyword == "loop") {
      score.loops = true;
      return;
    }
    if (rest.empty()) Fail(line, fmt::format("'{}' needs a value", keyword));
    ReadDefinition(keyword, rest.front(), rest.subspan(1));
  }

  void ReadDefinition(const std::string& keyword, const std::string& first, WordSpan rest) {
    if (keyword == "tempo") {
      // One tempo serves the whole score, as notes are kept in beats. The last one given wins.
      score.tempo = Positive(first);
    } else if (keyword == "bar") {
      beatsPerBar = Positive(first);
    } else if (keyword == "room") {
      score.room = Number(first);
    } else if (keyword == "gain") {
      score.gain = Number(first);
    } else if (keyword == "voice") {
      ReadVoice(first, rest);
    } else if (keyword == "chord") {
      // A second line for the same chord adds tones to it instead of replacing it, and phrases
      // grow likewise.
      for (const std::string& note : rest) chords[first].push_back(Key(note, line));
    } else if (keyword == "phrase") {
      phrases[first].insert(phrases[first].end(), rest.begin(), rest.end());
    } else {
      Fail(line, fmt::format("unknown keyword '{}'", keyword));
    }
  }

  void ReadVoice(const std::string& name, WordSpan settings) {
    Score::Voice voice{.name = name, .instrument = Find(Instruments, name, "instrument", line)};
    // The pointers lead into the local voice, which is why it is copied into the score only after
    // its settings are read.
    const Names<double*> fields = {{"volume", &voice.volume}, {"pan", &voice.pan}, {"ring", &voice.ring}};
    if (settings.size() % 2 != 0) Fail(line, fmt::format("'{}' needs a value", settings.back()));
    for (std::size_t i = 0; i < settings.size(); i += 2) {
      *Find(fields, settings[i], "setting", line) = Number(settings[i + 1]);
    }
    voices[name] = static_cast<int>(score.voices.size());
    score.voices.push_back(voice);
  }

  void ReadStaff(const std::string& name, WordSpan words) {
    // Several lines for one voice in a section continue the same staff, with its last length and
    // velocity.
    Staff& staff = name == "harmony" ? harmony : staves[Find(voices, name, "voice", line)];
    for (const std::string& word : words) {
      if (word == "|") {
        CheckBarLine(staff);
      } else if (Dynamics.contains(word)) {
        staff.velocity = Dynamics.at(word);
      } else {
        AddStep(staff, word);
      }
    }
  }

  void CheckBarLine(const Staff& staff) const {
    // Only the position is checked, counted from the start of the section: 3.5 beats fail with a
    // bar of 4, while 8 pass even without a bar line at 4.
    if (IsMultiple(staff.end, beatsPerBar)) return;
    Fail(line, fmt::format("a bar line falls after {} of {} beats", std::fmod(staff.end, beatsPerBar),
                           beatsPerBar));
  }

  void AddStep(Staff& staff, const std::string& word) const {
    const auto colon = word.find(':');
    // In "C4:2 D4" both notes last 2 beats, and D4 starts at beat 2.
    if (colon != word.npos) staff.length = Positive(word.substr(colon + 1));
    staff.steps.push_back({word.substr(0, colon), staff.end, staff.length, staff.velocity, line});
    staff.end += staff.length;
  }

  /// A section is as long as its longest staff, and the shorter ones repeat to fill it.
  void EndSection() {
    // The harmony counts towards the length but is not repeated, so a chord tone after its end
    // fails in ChordTone.
    double length = harmony.end;
    for (const auto& [voice, staff] : staves) length = std::max(length, staff.end);
    for (const auto& [voice, staff] : staves) Repeat(voice, staff, length);
    // Play adds score.beats as the start of the section, so it may grow only after the staves are
    // played.
    score.beats += length;
    staves.clear();
    harmony = {};
  }

  void Repeat(int voice, const Staff& staff, double length) {
    if (staff.steps.empty()) return;
    if (!IsMultiple(length, staff.end)) {
      Fail(staff.steps.back().line, fmt::format("{} beats do not fill a section of {}", staff.end, length));
    }
    // The margin keeps rounding from adding one more round: 4 beats in a section of 16 start at 0,
    // 4, 8 and 12.
    for (double offset = 0; offset < length - Tolerance; offset += staff.end) {
      for (const Step& step : staff.steps) Play(voice, step, offset + step.start);
    }
  }

  void Play(int voice, const Step& step, double beat) {
    if (step.symbol == "-") return;
    // The beat counts from the start of the section, not of the repeated staff. In bars of 4, beat
    // 4 gets 5 more, beat 5 nothing and beat 5.5 gets 4 less.
    const int accent = IsMultiple(beat, beatsPerBar) ? DownbeatAccent
                       : IsMultiple(beat, 1)         ? 0
                                                     : OffbeatAccent;
    std::istringstream symbol(step.symbol);
    // Tones and names may be mixed, as in "1+3+C5".
    for (std::string tone; std::getline(symbol, tone, '+');) {
      const bool fromChord = tone.size() == 1 && tone >= "1" && tone <= "9";
      const int key = fromChord ? ChordTone(tone.front() - '1', beat, step.line) : Key(tone, step.line);
      score.notes.push_back({voice, key, step.velocity + accent, score.beats + beat, step.length});
    }
  }

  int ChordTone(std::size_t index, double beat, int at) const {
    const auto current = std::ranges::find_if(
        harmony.steps, [beat](const Step& step) { return beat < step.start + step.length - Tolerance; });
    if (current == harmony.steps.end()) Fail(at, "a chord tone has no harmony under it");
    const std::vector<int>& keys = Find(chords, current->symbol, "chord", current->line);
    if (index >= keys.size()) Fail(at, fmt::format("{} has no tone {}", current->symbol, index + 1));
    return keys[index];
  }

  Score score;
  int line = 0;
  double beatsPerBar = 4;
  // Positions in score.voices; the staves are keyed by the same numbers.
  Names<int> voices;
  Names<std::vector<int>> chords;
  Names<Words> phrases;
  Staff harmony;
  std::map<int, Staff> staves;
};

}  // namespace

Score Score::Parse(std::string_view text) {
  return Parser().Read(text);
}

}  // namespace kestrapine::bake
