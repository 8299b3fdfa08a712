/*
 * Feeds small JSON sources to TextTable and checks the merged result and the wording of its
 * errors. Entry() writes a text in nine languages and leaves the tenth to the caller, so that a
 * fault can be planted in one place.
 */
#include <gmock/gmock.h>

#include "bake/texts/TextTable.h"
#include "content/kit/ContentError.h"

namespace kestrapine::bake {

namespace {

/// One text whose last column is as given.
std::string Entry(const std::string& key, const std::string& last = R"("Vietnamese": "{1}{{{0}")") {
  std::string entry = "\"" + key + "\": {";
  for (const char* column : {"English", "Korean", "Japanese", "ChineseSimplified", "ChineseTraditional",
                             "Russian", "French", "German", "Spanish"}) {
    // Doubled braces come out single, so each column reads {0} of {1}.
    entry += fmt::format(R"("{}": "{{0}} of {{1}}",)", column);
  }
  return entry + last + "}";
}

TEST(TextTable, MergesFilesInTheOrderOfTheKeys) {
  TextTable table;
  table.Add("one.json", "{" + Entry("b") + "}");
  table.Add("two.json", "{" + Entry("a") + "}");
  const auto rows = nlohmann::ordered_json::parse(table.ToLocaleData()).at("stringList");
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].at("stringKey"), "a");
  // The doubled brace is passed on as it stands, and the placeholders may come in another order
  // than in the other languages.
  EXPECT_EQ(rows[1].at("Vietnamese"), "{1}{{{0}");
}

TEST(TextTable, NamesWhatIsWrong) {
  // The second case repeats a key within one file, which an ordinary JSON object would not show
  // after parsing. A misspelt language is reported as the missing one, an additional language as
  // unknown.
  const std::pair<std::string, const char*> faults[] = {
      {Entry("taken"), "taken is already in first.json"},
      {Entry("a") + "," + Entry("a"), "a is already in second.json"},
      {Entry("a", R"("Vietnamese": "")"), "a has no Vietnamese text"},
      {Entry("a", R"("Vietnamise": "{0}{1}")"), "a has no Vietnamese text"},
      {Entry("a", R"("Vietnamese": "{0}{1}", "Thai": "{0}{1}")"), "unknown language"},
      {Entry("a", R"("Vietnamese": "{0}")"), "other placeholders in Vietnamese"},
      {Entry("a", R"("Vietnamese": "{0}{1")"), "no placeholder"},
      {"\"a\"", "second.json"},
  };
  for (const auto& [entries, message] : faults) {
    TextTable table;
    table.Add("first.json", "{" + Entry("taken") + "}");
    const std::string source = "{" + entries + "}";
    EXPECT_THAT([&] { table.Add("second.json", source); },
                testing::ThrowsMessage<content::ContentError>(testing::HasSubstr(message)));
  }
}

}  // namespace

}  // namespace kestrapine::bake
