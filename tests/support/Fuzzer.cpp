/*
 * Turns good input into damaged input by a few random changes. Mutate picks how many, and
 * MutateOnce makes each one on the result of the last, so damage adds up. The choices come from
 * one seeded generator, so an input's damage depends on the seed and on the calls made before it.
 */
#include "tests/support/Fuzzer.h"

#include <array>

#include "tests/support/LongRun.h"

namespace kestrapine {

namespace {

constexpr int LongRunFactor = 100;
constexpr std::size_t MostChanges = 3;
constexpr std::size_t LongestRun = 24;

// Each entry is a complete JSON value. Among them are numbers at and just past the 32-bit limits,
// one too large for a double, and a lone surrogate.
constexpr std::array AwkwardValues{"null",
                                   "true",
                                   "0",
                                   "-1",
                                   "-0.0",
                                   "2.0",
                                   "2147483647",
                                   "-2147483648",
                                   "2147483648",
                                   "18446744073709551615",
                                   "1e39",
                                   "-1.7976931348623157e308",
                                   "5e-324",
                                   "1e999",
                                   "[]",
                                   "{}",
                                   "[[[null]]]",
                                   R"({"0":{}})",
                                   R"("")",
                                   R"("\u0000\uD83D\uDE00")",
                                   R"("\uD800")",
                                   R"("../..")",
                                   R"("12/31/9999 23:59:59")"};

/// The value of the next member that holds a single one.
void ReplaceValueAfter(std::size_t place, std::string& text, const char* value) {
  // In {"a":12,"b":3} from place 0, `colon` is 3 and `end` is 7, so the two characters at 5 are
  // replaced. If no member follows, both searches give npos and the text stays as it is.
  const std::size_t colon = text.find("\":", place);
  const std::size_t end = text.find_first_of(",{}[]", colon);
  // An end right behind the colon means that the value is an object or an array, which is left
  // whole.
  if (end == text.npos || end == colon + 2) return;
  text.replace(colon + 2, end - colon - 2, value);
}

}  // namespace

int Fuzzer::Rounds(int brief) {
  return IsLongRun() ? brief * LongRunFactor : brief;
}

std::string Fuzzer::Mutate(std::string bytes) {
  // Makes one to three changes. It stops early once nothing is left, because Below(0) would divide
  // by zero.
  for (std::size_t changes = 1 + Below(MostChanges); changes > 0 && !bytes.empty(); --changes)
    MutateOnce(bytes);
  return bytes;
}

void Fuzzer::MutateOnce(std::string& bytes) {
  const std::size_t place = Below(bytes.size());
  const std::size_t length = 1 + Below(LongestRun);
  const char* const value = AwkwardValues[Below(AwkwardValues.size())];
  // Six of the ten draws damage bytes; the other four fall to the default and swap a JSON value.
  switch (Below(10)) {
    case 0:
      bytes[place] ^= 1 << Below(8);
      break;
    case 1:
      bytes[place] = static_cast<char>(Below(256));
      break;
    case 2:
      bytes.erase(place, length);
      break;
    case 3:
      bytes.insert(place, bytes.substr(Below(bytes.size()), length));
      break;
    case 4:
      bytes.insert(place, value);
      break;
    case 5:
      // `place` is below the size, so at least one byte goes; place 0 empties the input.
      bytes.resize(place);
      break;
    default:
      ReplaceValueAfter(place, bytes, value);
  }
}

}  // namespace kestrapine
