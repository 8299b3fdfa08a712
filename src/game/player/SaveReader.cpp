/*
 * Parses a save text into a JSON tree and fills a SaveData from it. A SaveReader holds one value
 * of the tree and passes itself to VisitFields, which brings it the fields of a record; for nested
 * values it makes further readers. A value of the wrong kind is thrown as an exception, and
 * LoadFromString turns that into a Failure, so a caller gets a whole save or none.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/base/Narrow.h"
#include "game/player/SaveFields.h"

namespace kestrapine {

namespace {

using Json = nlohmann::ordered_json;

/// A real save is six deep.
constexpr int MaxDepth = 64;

/// A save text as a tree, with what the tree cannot show.
struct Document {
  explicit Document(const std::string& text) {
    std::string member;
    std::set<std::string> keysInMember;
    // The callback sees keys while the text is parsed, before repeated ones fall together in the
    // tree. In {"a":{"x":1,"x":2}} the key a comes at depth 1 and both x at depth 2; the second
    // insert fails, and a is noted.
    root = Json::parse(text, [&](int depth, Json::parse_event_t event, const Json& value) {
      if (depth > MaxDepth) throw std::invalid_argument("The text is nested too deeply");
      if (event != Json::parse_event_t::key) return true;
      if (depth == 1) {
        member = value.get<std::string>();
        keysInMember.clear();
      } else if (depth == 2 && !keysInMember.insert(value.get<std::string>()).second) {
        membersWithRepeatedKey.insert(member);
      }
      return true;
    });
  }

  Json root;
  /// Of the top level only, which is where all the maps are.
  std::set<std::string> membersWithRepeatedKey;
};

/// Reads one value, and throws when it is not of its field's kind.
class SaveReader {
 public:
  SaveReader(const Document& document, const Json& json, std::string name)
      : document(document), json(json), name(std::move(name)) {}

  template <class T>
  void operator()(const char* member, T& field) const {
    // A member that the text lacks leaves its field at the value it had, so a save without a newer
    // field still loads.
    if (const auto value = json.find(member); value != json.end())
      SaveReader(document, *value, member).Read(field);
  }

  // A derived value has no field to be read into; the writer computes it from a getter.
  void Derived(const char*, const auto&) const {}

  template <class Record>
  void Read(Record& record) const {
    Expect(json.is_object(), "an object");
    VisitFields(record, *this);
  }

 private:
  void Expect(bool isRight, std::string_view kind) const {
    if (!isRight) throw std::invalid_argument(fmt::format("{} is not {}", name, kind));
  }

  void Read(bool& field) const {
    Expect(json.is_boolean(), "true or false");
    field = json.get<bool>();
  }

  void Read(int& field) const {
    // The comparison is made in double, where a number too large for an int still shows:
    // 3000000000 is an integer to JSON, but no int equals it, so it is refused instead of being
    // cut down by the get below.
    Expect(json.is_number_integer() && Narrow<int>(json.get<double>()) == json.get<double>(),
           "a 32-bit integer");
    field = json.get<int>();
  }

  void Read(double& field) const {
    Expect(json.is_number(), "a number");
    field = json.get<double>();
  }

  void Read(float& field) const { field = Narrow<float>(As<double>()); }
  void Read(GraphicSetting& field) const { field = static_cast<GraphicSetting>(As<int>()); }

  void Read(std::optional<std::string>& field) const {
    Expect(json.is_string() || json.is_null(), "a text");
    field = json.is_null() ? std::nullopt : std::optional(json.get<std::string>());
  }

  // A plain string cannot hold null, so null is replaced here and not refused.
  void Read(std::string& field) const { field = As<std::optional<std::string>>().value_or(""); }

  void Read(DateTime& field) const {
    const std::optional<DateTime> date = DateTime::Parse(As<std::string>());
    Expect(date.has_value(), "a date");
    field = *date;
  }

  template <class T>
  void Read(OrderedMap<T>& map) const {
    // The repeated keys were noted under the name of the top-level member, which is the name that
    // this reader bears.
    Expect(json.is_object() && !document.membersWithRepeatedKey.contains(name), "a map with each key once");
    for (const auto& entry : json.items())
      SaveReader(document, entry.value(), entry.key()).Read(map[entry.key()]);
  }

  template <SaveList List>
  void Read(List& list) const {
    Expect(json.is_array(), "a list");
    for (const Json& element : json)
      SaveReader(document, element, "An element of " + name).Read(list.emplace_back());
  }

  // Reads into a temporary through the matching overload, so that fields stored in another form
  // share its check and its error text.
  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }

  // Both references point to the parsed document, so no reader may outlive it.
  const Document& document;
  const Json& json;
  std::string name;
};

}  // namespace

Result<SaveData> SaveData::LoadFromString(const std::string& text) {
  if (Application::IsDebug()) Log::Warning("SaveData.LoadFromString ... {}", text);
  try {
    const Document document(text);
    SaveData save;
    SaveReader(document, document.root, "The save").Read(save);
    return save;
  } catch (const std::exception& error) {
    // The half-filled save is dropped and the exception's text kept: a text of [] gives "The save
    // is not an object".
    return Failure{error.what()};
  }
}

}  // namespace kestrapine
