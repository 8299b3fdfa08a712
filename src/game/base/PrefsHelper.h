#pragma once

#include <string>

#include "engine/device/Prefs.h"
#include "game/base/PrefsKeys.h"

namespace kestrapine {

/// Stored flags. A bool is kept as 1 or 0.
struct PrefsHelper {
  /// An absent key counts as 0.
  static bool Is(const std::string& key, int value) { return Prefs::GetInt(key) == value; }
  /// An absent key is neither true nor false.
  static bool Is(const std::string& key, bool value) { return Prefs::Has(key) && Is(key, 1) == value; }

  static void Set(const std::string& key, int value) { Prefs::SetInt(key, value); }
  static void Set(const std::string& key, bool value) { Set(key, value ? 1 : 0); }
  static void Set(const std::string& key, const std::string& value) { Prefs::SetString(key, value); }
  /// Without this a literal would be taken for a bool.
  static void Set(const std::string& key, const char* value) { Prefs::SetString(key, value); }
};

}  // namespace kestrapine
