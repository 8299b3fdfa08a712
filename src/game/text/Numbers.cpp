/*
 * Shortens a number by dividing it by a thousand until it is smaller than that or the units run
 * out, then adds the suffix.
 */
#include "game/text/Numbers.h"

#include <array>

#include "engine/core/DeviceFormat.h"

namespace kestrapine {

namespace {

constexpr std::array Units{"K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
                           "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp",
                           "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};

}  // namespace

std::string Numbers::NumberFormat(double number) {
  std::size_t divisions = 0;
  for (; number >= KILO && divisions < Units.size(); ++divisions) number /= KILO;
  if (divisions == 0) return DeviceFormat::Decimal(number, 0);
  // 1500 is divided once to 1.5 and takes Units[0], giving "1.5K".
  return DeviceFormat::Decimal(number, 1) + Units[divisions - 1];
}

}  // namespace kestrapine
