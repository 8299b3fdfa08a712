#pragma once

#include <string>

#include <gtest/gtest.h>

namespace kestrapine {

/// A journey that is made once in each interface language, named as for `--language`:
/// `INSTANTIATE_TEST_SUITE_P(In, Suite, EveryLanguage(), LanguageName)`.
using LanguageJourney = testing::TestWithParam<const char*>;

inline auto EveryLanguage() {
  return testing::Values("Korean", "English", "Japanese", "ChineseSimplified", "ChineseTraditional",
                         "Russian", "French", "German", "Spanish", "Vietnamese");
}

inline std::string LanguageName(const testing::TestParamInfo<const char*>& info) {
  return info.param;
}

}  // namespace kestrapine
