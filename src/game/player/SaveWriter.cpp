// The save text is exact to the byte, and no JSON library writes its numbers and escapes.

#include <cmath>

#include <fmt/core.h>
#include <unicode/unistr.h>

#include "game/player/SaveFields.h"

namespace kestrapine {

namespace {

/// Above this, rounding to 15 digits could give a number that no double holds.
constexpr double LargestWritten = 1e308;

std::string Escaped(char16_t unit) {
  switch (unit) {
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    case '\b':
      return "\\b";
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\f':
      return "\\f";
    case '\r':
      return "\\r";
    default:
      if (unit >= ' ' && unit <= '~') return {static_cast<char>(unit)};
      return fmt::format("\\u{:04X}", static_cast<int>(unit));
  }
}

// Builds the text by appending to it. A record passes the writer to VisitFields, which calls back
// with names and values, and the overloads of Write choose the form by type.
class SaveWriter {
 public:
  std::string text;

  template <class T>
  void operator()(const std::string& name, const T& value) {
    Separate();
    Write(name);
    text += ':';
    Write(value);
  }

  void Derived(const std::string& name, const auto& get) { (*this)(name, get()); }

  template <class Record>
  void Write(const Record& record) {
    text += '{';
    VisitFields(record, *this);
    text += '}';
  }

 private:
  void Separate() {
    // The last character tells whether a comma is due: after an opening bracket comes the first
    // member, which needs none. Written strings end in a quote, so a bracket inside one is not
    // mistaken for an opening. The text must not be empty here.
    if (!text.ends_with('{') && !text.ends_with('[')) text += ',';
  }

  void Write(bool value) { text += value ? "true" : "false"; }
  void Write(int value) { text += std::to_string(value); }
  void Write(GraphicSetting value) { Write(static_cast<int>(value)); }
  // Widening shows the float's own error in the 15 digits: 0.1f is written as 0.100000001490116.
  void Write(float value) { Write(static_cast<double>(value)); }
  void Write(DateTime value) { Write(value.ToInvariantText()); }

  /// A number that JSON cannot express would make the whole save unreadable, so it is written as 0.
  void Write(double value) {
    // Negative zero equals 0 too, and so loses its sign here.
    if (!std::isfinite(value) || value == 0) value = 0;
    const std::string digits = fmt::format("{:.15G}", std::clamp(value, -LargestWritten, LargestWritten));
    text += digits;
    // Keeps a double recognisable as one: 5 becomes 5.0, while 0.25 and 1E+20 stay as they are.
    if (digits.find_first_of(".E") == digits.npos) text += ".0";
  }

  void Write(const std::string& value) {
    const icu::UnicodeString units = icu::UnicodeString::fromUTF8(value);
    text += '"';
    for (int i = 0; i < units.length(); ++i) text += Escaped(units[i]);
    text += '"';
  }

  void Write(const std::optional<std::string>& value) {
    if (value) return Write(*value);
    text += "null";
  }

  template <class T>
  void Write(const OrderedMap<T>& map) {
    text += '{';
    // Entries take the same path as fields, which gives them their commas and quoted keys.
    for (const auto& [key, value] : map) (*this)(key, value);
    text += '}';
  }

  template <SaveList List>
  void Write(const List& list) {
    text += '[';
    for (const auto& element : list) {
      Separate();
      Write(element);
    }
    text += ']';
  }
};

}  // namespace

std::string SaveData::ToJson() const {
  SaveWriter writer;
  writer.Write(*this);
  // A member of a local object is not moved on return by itself; without the move the whole text
  // would be copied.
  return std::move(writer.text);
}

}  // namespace kestrapine
