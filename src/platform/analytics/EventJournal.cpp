/*
 * Appends events to a file, one JSON object to a line, and trims the oldest lines once the file
 * has grown past its limit. The size is checked after the write, so the file may pass the limit
 * briefly.
 */
#include "platform/analytics/EventJournal.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"

namespace kestrapine::platform {

namespace {

using Json = nlohmann::ordered_json;

std::string LineOf(std::string_view service, std::string_view event, const EventParameters& parameters) {
  Json values = Json::object();
  for (const EventParameter& parameter : parameters) {
    // A name that occurs twice keeps its last value.
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  const Json line{{"time", std::chrono::system_clock::to_time_t(Time::WallClock())},
                  {"service", service},
                  {"event", event},
                  {"parameters", values}};
  // An indent of -1 keeps the object on one line, and line breaks inside texts are escaped, so one
  // event stays one line.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

void DropOlderHalf(const std::filesystem::path& path) {
  const std::string lines = Files::Read(path);
  // With 262,200 bytes the search starts at 131,128, and everything up to the next line break
  // goes, so the rest starts with a whole line. The min keeps the subtraction from wrapping in a
  // shorter file.
  const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), EventJournal::MaxBytes / 2));
  Files::Write(path, cut == lines.npos ? "" : lines.substr(cut + 1));
}

}  // namespace

std::filesystem::path EventJournal::Path() {
  return Application::Settings().dataFolder / "events.jsonl";
}

void EventJournal::Append(std::string_view service, std::string_view event,
                          const EventParameters& parameters) {
  // The temporary stream closes at the end of this statement, so the size read below includes the
  // new line.
  std::ofstream(Path(), std::ios::app) << LineOf(service, event, parameters);
  try {
    if (std::filesystem::file_size(Path()) > MaxBytes) DropOlderHalf(Path());
  } catch (const std::system_error&) {
    // No event is worth troubling the player for.
  }
}

}  // namespace kestrapine::platform
