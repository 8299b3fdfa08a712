/*
 * Picks the column of a row that belongs to a language. It returns a reference, so the result
 * lives only as long as the row, and an empty column comes back empty.
 */
#include "game/text/StringData.h"

namespace kestrapine {

const std::string& StringData::In(Language language) const {
  switch (language) {
    case Language::Korean:
      return Korean;
    case Language::Japanese:
      return Japanese;
    case Language::ChineseSimplified:
      return ChineseSimplified;
    case Language::ChineseTraditional:
      return ChineseTraditional;
    case Language::Russian:
      return Russian;
    case Language::French:
      return French;
    case Language::German:
      return German;
    case Language::Spanish:
      return Spanish;
    case Language::Vietnamese:
      return Vietnamese;
    // English has no case of its own and comes out here.
    default:
      return English;
  }
}

}  // namespace kestrapine
