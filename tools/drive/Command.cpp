/*
 * Keeps a table of commands by name and answers a line of text with a line of JSON. Constructing a
 * command enters it in the table; answering looks up the first word, parses the rest by the stored
 * forms and runs the function. Exceptions from parsing or running become a failed answer.
 */
#include "drive/Command.h"

#include <cmath>
#include <map>

#include <fmt/core.h>

namespace kestrapine::drive {
namespace {

struct Entry {
  std::string forms;
  std::function<void(Call&)> run;
};

std::map<std::string, Entry>& Entries() {
  // Made on first use, because constants in other sources may register before this source's own
  // globals are ready.
  static std::map<std::string, Entry> entries;
  return entries;
}

Json Failed(const std::string& error) {
  return {{"ok", false}, {"error", error}};
}

Json Run(Driver& driver, std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  const std::string name(Arguments::TakeWord(line));
  const auto entry = Entries().find(name);
  if (entry == Entries().end())
    return Failed(fmt::format("There is no command \"{}\"; --help lists them", name));
  try {
    // Starts as a success that the command adds to; if it throws, these fields are dropped.
    Call call{driver, Arguments(entry->second.forms, line), {{"ok", true}}};
    entry->second.run(call);
    return std::move(call.answer);
  } catch (const std::exception& error) {
    return Failed(fmt::format("{}: {}", name, error.what()));
  }
}

}  // namespace

Command::Command(std::string_view usage, std::function<void(Call&)> run) {
  const std::string name(Arguments::TakeWord(usage));
  // `TakeWord` has cut the name off, so `usage` is now just the forms. A repeated name replaces
  // the earlier entry.
  Entries()[name] = {std::string(usage), std::move(run)};
}

std::string Command::Answer(Driver& driver, std::string_view line) {
  // Invalid UTF-8 is replaced, since throwing here would escape the handler in `Run`.
  return Run(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Command::Usages() {
  std::string usages;
  for (const auto& [name, entry] : Entries()) usages += fmt::format("  {} {}\n", name, entry.forms);
  return usages;
}

Json ToJson(const Rect& rect) {
  Json numbers = Json::array();
  for (const double number : {rect.x, rect.y, rect.width, rect.height})
    numbers.push_back(std::round(number * 100) / 100);
  return numbers;
}

}  // namespace kestrapine::drive
