/*
 * Holds the rows of interface text in one list, which Read fills from JSON.
 */
#pragma once

#include <vector>

#include "game/base/ScriptableSingleton.h"
#include "game/text/StringData.h"

namespace kestrapine {

/// The text asset.
struct LocaleData : ScriptableSingleton<LocaleData> {
  std::vector<StringData> stringList;

  void Read(const nlohmann::ordered_json& json);
};

}  // namespace kestrapine
