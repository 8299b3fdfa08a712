/*
 * Cuts a request target at its first '?' and decodes the query's pairs into a map, refusing a
 * broken escape or a name given twice.
 */
#include "server/Target.h"

#include <algorithm>
#include <charconv>

#include "server/Refusal.h"

namespace kestrapine::server {
namespace {

/// Removes and returns what stands before the separator.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view taken = text.substr(0, text.find(separator));
  // Where no separator is left, `taken` is the whole text; the cap then leaves the text empty,
  // which ends the loop in `Parse`.
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

std::string Decode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i] == '+' ? ' ' : text[i];
      continue;
    }
    const std::string_view digits = text.substr(i + 1, 2);
    unsigned char byte = 0;
    // Both digits must be consumed: "%4" at the end is too short, and "%4g" stops at 'g'.
    Require(digits.size() == 2 && std::from_chars(digits.begin(), digits.end(), byte, 16).ptr == digits.end(),
            Status::Malformed, "malformed escape");
    decoded += static_cast<char>(byte);
    i += digits.size();
  }
  return decoded;
}

}  // namespace

Target Target::Parse(std::string_view text) {
  Target target{std::string(TakeUntil(text, '?'))};
  while (!text.empty()) {
    std::string_view value = TakeUntil(text, '&');
    // Split first and decoded after, so that "a=1%262" gives one parameter with the value "1&2".
    const std::string name = Decode(TakeUntil(value, '='));
    Require(target.parameters.emplace(name, Decode(value)).second, Status::Malformed, "repeated parameter");
  }
  return target;
}

}  // namespace kestrapine::server
