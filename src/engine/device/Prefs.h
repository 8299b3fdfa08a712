#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/core/Result.h"

namespace kestrapine {

/// The stored settings: integers and texts of any length by key. Main thread only.
///
/// A write is on disk when it returns. One that fails is logged and reported, and changes nothing.
/// Before `Open` the settings are kept in memory.
class Prefs {
 public:
  using Value = std::variant<int, std::string>;

  /// Throws, naming the file, when it is damaged or cannot be written. A file on a full disk opens all
  /// the same, when it can be read: its writes fail until there is room.
  static void Open(const std::filesystem::path& file);
  static void Close();

  static bool Has(const std::string& key);
  /// A value of the other type counts as absent.
  static int GetInt(const std::string& key, int fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static std::map<std::string, Value> All();

  static Result<> SetInt(const std::string& key, int value);
  static Result<> SetString(const std::string& key, const std::string& value);
  /// All of them or none, wherever the process is killed.
  static Result<> SetTogether(const std::map<std::string, Value>& values);
  static Result<> Delete(const std::string& key);
};

}  // namespace kestrapine
