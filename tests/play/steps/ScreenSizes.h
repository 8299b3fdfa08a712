#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kestrapine {

/// A phone, a tall phone and a tablet, as for `--size`.
inline const std::vector<std::string> ScreenSizes = {"540x960", "1080x2400", "1536x2048"};

/// A journey that is made once on each of the `ScreenSizes`:
/// `INSTANTIATE_TEST_SUITE_P(Sizes, Suite, testing::ValuesIn(ScreenSizes), ScreenSizeName)`.
using ScreenSizeJourney = testing::TestWithParam<std::string>;

inline std::string ScreenSizeName(const testing::TestParamInfo<std::string>& info) {
  return "Size" + info.param;
}

}  // namespace kestrapine
