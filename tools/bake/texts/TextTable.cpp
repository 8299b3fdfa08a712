/*
 * Collects translated texts from JSON files and writes them as one list of rows. Add claims each
 * key while the file is parsed, and RowOf then checks that the entry has exactly the expected
 * languages with matching placeholders. ToLocaleData wraps the finished rows.
 */
#include "bake/texts/TextTable.h"

#include <set>

#include "content/kit/ContentError.h"

namespace kestrapine::bake {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::array Columns{"Korean",  "English", "Japanese", "ChineseSimplified", "ChineseTraditional",
                             "Russian", "French",  "German",   "Spanish",           "Vietnamese"};

/// The numbers of its "{0}", "{1}" and so on. Any other brace must be doubled.
std::set<std::string> PlaceholdersOf(std::string_view text, const std::string& place) {
  // A set, so a translation may reorder or repeat placeholders as long as it uses the same
  // numbers.
  std::set<std::string> numbers;
  for (std::size_t brace; (brace = text.find_first_of("{}")) != text.npos;) {
    text.remove_prefix(brace);
    // Doubled braces are taken first, from the left: "{{{0}" is a literal brace followed by
    // placeholder 0.
    if (text.starts_with("{{") || text.starts_with("}}")) {
      text.remove_prefix(2);
      continue;
    }
    // For "{12}" the end is 3, and the two characters between are the number. "{}" ends at 1 and
    // is refused, as are "{0" and a lone "}".
    const std::size_t end = text.find_first_not_of("0123456789", 1);
    content::Require(text[0] == '{' && end > 1 && end != text.npos && text[end] == '}',
                     "{} has a brace that is no placeholder", place);
    numbers.emplace(text.substr(1, end - 1));
    text.remove_prefix(end + 1);
  }
  return numbers;
}

Json RowOf(const std::string& key, const Json& texts, const std::string& place) {
  Json row{{"stringKey", key}};
  // Columns are copied in this order, whatever the order in the file, because ordered_json keeps
  // insertion order.
  for (const char* column : Columns) {
    content::Require(texts.contains(column) && texts[column].is_string() && texts[column] != "",
                     "{} has no {} text", place, column);
    row[column] = texts[column];
  }
  // All columns are known to be present here, so a different count can only mean extra ones.
  content::Require(texts.size() == Columns.size(), "{} has an unknown language", place);

  const std::set<std::string> expected = PlaceholdersOf(texts["English"].get<std::string>(), place);
  for (const char* column : Columns) {
    content::Require(PlaceholdersOf(texts[column].get<std::string>(), place) == expected,
                     "{} has other placeholders in {} than in English", place, column);
  }
  return row;
}

}  // namespace

void TextTable::Add(const std::string& fileName, const std::string& source) {
  // The parser keeps only the last of two equal keys, so they are counted as they come.
  const auto claimKey = [&](int depth, Json::parse_event_t event, const Json& key) {
    // Depth 1 holds the text keys. Deeper keys are language names, which recur in each entry.
    if (depth != 1 || event != Json::parse_event_t::key) return true;
    // An existing key is left as it was, so the message names the file that claimed it first,
    // which may be this same one.
    const auto [first, isNew] = fileOfKey.emplace(key.get<std::string>(), fileName);
    content::Require(isNew, "{}: {} is already in {}", fileName, first->first, first->second);
    return true;
  };
  try {
    const Json texts = Json::parse(source, claimKey);
    for (const auto& entry : texts.items())
      rows[entry.key()] = RowOf(entry.key(), entry.value(), fileName + ": " + entry.key());
  } catch (const Json::exception& error) {
    // Adds the file name, which the JSON library's own errors lack.
    throw content::ContentError("{}: {}", fileName, error.what());
  }
}

std::string TextTable::ToLocaleData() const {
  Json list = Json::array();
  for (const auto& [key, row] : rows) list.push_back(row);
  return Json{{"stringList", std::move(list)}}.dump();
}

}  // namespace kestrapine::bake
