/*
 * Splits a command's text into words by walking along its usage forms, and checks the words'
 * number and choices at once. Numbers are checked later, when a command asks for one by index, as
 * the forms do not tell them apart. Failures are thrown as exceptions whose messages quote the
 * word or name the form.
 */
#include "drive/Arguments.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace kestrapine::drive {
namespace {

void RequireChoice(std::string_view form, std::string_view word) {
  const bool isChoice = form.find('|') != form.npos;
  // The bars around both make whole words match: "on" is found in "|on|off|", but "o" is not. A
  // word with a bar of its own is refused first, or "on|off" would pass.
  const bool isListed =
      word.find('|') == word.npos && fmt::format("|{}|", form).find(fmt::format("|{}|", word)) != form.npos;
  if (isChoice && !isListed) throw std::invalid_argument(fmt::format("\"{}\" is not one of {}", word, form));
}

}  // namespace

Arguments::Arguments(std::string_view forms, std::string_view text) {
  while (!forms.empty()) {
    std::string_view form = TakeWord(forms);
    const bool isOptional = form.starts_with('[');
    if (isOptional) form = form.substr(1, form.size() - 2);
    const std::string_view word = form.ends_with("...") ? std::exchange(text, {}) : TakeWord(text);
    // The first optional word left out ends the walk, so later forms are not looked at.
    if (word.empty() && isOptional) break;
    if (word.empty()) throw std::invalid_argument(fmt::format("{} is missing", form));
    RequireChoice(form, word);
    words.emplace_back(word);
  }
  const std::string_view extra = TakeWord(text);
  if (!extra.empty()) throw std::invalid_argument(fmt::format("\"{}\" is one word too many", extra));
}

std::string Arguments::Text(std::size_t index) const {
  return Has(index) ? words[index] : "";
}

double Arguments::Number(std::size_t index, double least, double most) const {
  const std::string& word = words.at(index);
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be used up, which refuses "12px". "nan" fails both comparisons.
  if (error == std::errc() && end == word.data() + word.size() && number >= least && number <= most)
    return number;
  throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}", word, least, most));
}

int Arguments::Integer(std::size_t index, int least) const {
  const double number = Number(index, least);
  // The default limits of `Number` keep the value within an int, so the cast is defined. "1e3"
  // passes as 1000; "2.5" does not.
  if (number != static_cast<int>(number)) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", words[index]));
  }
  return static_cast<int>(number);
}

std::string_view Arguments::TakeWord(std::string_view& text) {
  // `min` covers text with nothing but blanks, where the search finds no position: the text
  // becomes empty and so does the word.
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  const std::string_view word = text.substr(0, text.find_first_of(" \t"));
  text.remove_prefix(std::min(word.size() + 1, text.size()));
  return word;
}

}  // namespace kestrapine::drive
