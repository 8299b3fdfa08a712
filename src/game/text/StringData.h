#pragma once

#include <string>

#include "game/base/DataTable.h"
#include "game/text/Language.h"

namespace kestrapine {

/// One text in the ten interface languages.
struct StringData : DataTable<StringData> {
  std::string stringKey;
  std::string Korean, English, Japanese, ChineseSimplified, ChineseTraditional;
  std::string Russian, French, German, Spanish, Vietnamese;

  const std::string& GetID() const { return stringKey; }
  /// English for a language that has no column.
  const std::string& In(Language language) const;
};

}  // namespace kestrapine
