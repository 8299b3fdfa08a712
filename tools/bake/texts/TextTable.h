#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace kestrapine::bake {

/// Gathers the texts of every feature, each file an object of the form
/// `{"key": {"English": "...", "Korean": "...", ...}}`.
class TextTable {
 public:
  /// Throws a ContentError for a key that is already there, a language that is missing, empty or unknown,
  /// and a text whose placeholders are not those of the English one.
  void Add(const std::string& fileName, const std::string& source);

  /// The game's text asset, in the order of the keys.
  std::string ToLocaleData() const;

 private:
  std::map<std::string, std::string> fileOfKey;
  std::map<std::string, nlohmann::ordered_json> rows;
};

}  // namespace kestrapine::bake
