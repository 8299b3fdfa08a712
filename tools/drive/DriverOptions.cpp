/*
 * Turns the command line into launch settings and, in a second step, applies the ones that need a
 * running program. Parsing converts the host, language, time and settings file at once, so a bad
 * value is blamed on its option. The seed, clock, stored settings and starting puzzle are just
 * remembered until `Apply`, which puts them into effect in that order.
 */
#include "drive/DriverOptions.h"

#include <ctime>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "drive/Command.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceLanguage.h"
#include "game/data/DioramaData.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayData.h"
#include "game/ui/SceneSwitch.h"

namespace kestrapine::drive {
namespace {

const std::map<std::string, HostKind> Hosts{
    {"android", HostKind::Android}, {"ios", HostKind::Ios}, {"editor", HostKind::Editor}};

/// The system clock counts nanoseconds, and runs out soon after.
constexpr int LastYear = 2200;

HostKind ParseHost(const std::string& name) {
  if (!Hosts.contains(name))
    throw std::invalid_argument(fmt::format("\"{}\" is not android, ios or editor", name));
  return Hosts.at(name);
}

void SetLanguage(ApplicationSettings& application, const std::string& name) {
  // Looked up before anything is assigned, so an unknown name leaves the settings as they were.
  const std::optional<DeviceLanguage> language = DeviceLanguage::Named(name);
  if (!language)
    throw std::invalid_argument(fmt::format("\"{}\" is not the English name of a language", name));
  application.deviceLanguage = language->name;
  application.deviceLocale = language->locale;
}

std::chrono::system_clock::time_point ParseLocalTime(const std::string& text) {
  // -1 lets `mktime` work out whether daylight saving applies on that date.
  std::tm written{.tm_isdst = -1};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &written);
  // `mktime` rewrites its argument, so it gets a copy to compare with. It turns 30 February 2026
  // into 2 March, and the changed day, 2 instead of 30, shows that no such date exists.
  std::tm settled = written;
  const std::time_t time = std::mktime(&settled);
  // `end` is null when the text does not match and points at leftover text when there is too much.
  // A negative time is either a failure or a date before 1970. `tm_year` counts from 1900.
  if (!end || *end || settled.tm_mday != written.tm_mday || time < 0 || written.tm_year + 1900 > LastYear) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a local time like 2026-03-14T09:00:00", text));
  }
  return std::chrono::system_clock::from_time_t(time);
}

Prefs::Value ToSetting(const std::string& key, const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  // An integer too large for an int changes in the conversion and no longer equals its double:
  // 3000000000 is refused. Fractions and booleans are not integers to the parser, and are refused
  // too.
  if (value.is_number_integer() && value.get<double>() == value.get<int>()) return value.get<int>();
  throw std::invalid_argument(fmt::format("\"{}\" is neither a text nor a 32-bit integer", key));
}

std::map<std::string, Prefs::Value> ReadPrefs(const std::string& file) {
  // Told not to throw, the parser gives a discarded value for bad syntax. That is no object
  // either, so one check covers both.
  const Json object = Json::parse(Files::Read(file), nullptr, false);
  if (!object.is_object()) throw std::invalid_argument(file + " does not hold a JSON object");
  std::map<std::string, Prefs::Value> prefs;
  for (const auto& [key, value] : object.items()) prefs.emplace(key, ToSetting(key, value));
  return prefs;
}

void StartInPuzzle(const std::string& id) {
  GameDataManager::Instance()->Initialize();
  // Comes before the tutorial progress and the selection are set, so an unknown ID changes
  // neither.
  if (!DioramaData::Contains(id)) throw std::invalid_argument("--diorama: there is no diorama " + id);
  PlayData::SetTutorialComplete(TutorialProgress::MyDiorama);
  PlayData::SelectedDioramaID = id;
  SceneSwitch::ThroughLoadingScreen(SceneSwitch::PuzzleScene);
}

/// Whatever `read` throws is put down to the option.
void AddOption(CLI::App& app, const std::string& name, const std::string& form, const std::string& help,
               const std::function<void(const std::string&)>& read) {
  // Holds copies of `name` and `read`, because the app calls it while parsing, after this function
  // has returned. The error type is the one that CLI11 reports as a bad option.
  const auto readOrBlame = [name, read](const std::string& text) {
    try {
      read(text);
    } catch (const std::exception& error) {
      throw CLI::ValidationError(name, error.what());
    }
  };
  app.add_option_function<std::string>(name, readOrBlame, help)->type_name(form);
}

}  // namespace

std::optional<int> DriverOptions::Parse(int argc, const char* const* argv) {
  // These defaults are set before parsing, so that "--debug" can still change the second.
  launch.engine.offscreen = true;
  ApplicationSettings& application = launch.engine.application;
  application.isDebug = false;
  const auto addOwn = [&](CLI::App& app) {
    app.add_flag("--debug", application.isDebug, "Behave as a debug build");
    AddOption(app, "--host", "android|ios|editor", "Whose rules the game follows",
              [&](const std::string& name) { application.host = ParseHost(name); });
    AddOption(app, "--language", "NAME", "The device's language, such as Korean",
              [&](const std::string& name) { SetLanguage(application, name); });
    app.add_option("--seed", seed, "Makes chance repeat")->type_name("N");
    AddOption(app, "--now", "TIME", "The device's local time, such as 2026-03-14T09:00:00",
              [this](const std::string& text) { now = ParseLocalTime(text); });
    AddOption(app, "--prefs", "FILE", "A JSON object of settings to store before the game starts",
              [this](const std::string& file) { prefs = ReadPrefs(file); });
    app.add_option("--diorama", diorama, "Start in that puzzle, with the tutorials done")->type_name("ID");
    app.footer("Commands:\n" + Command::Usages());
  };
  return launch.Parse(argc, argv,
                      "Runs the game with no display: one command a line in, one line of JSON out.", addOwn);
}

// The puzzle comes last, so that its loading starts with the seed, clock and settings in place.
void DriverOptions::Apply() const {
  if (seed) Random::Seed(*seed);
  Time::FixWallClock(now);
  for (const auto& [key, value] : prefs) {
    // Null when the value is a text, which picks the setter below.
    const int* number = std::get_if<int>(&value);
    const Result<> stored =
        number ? Prefs::SetInt(key, *number) : Prefs::SetString(key, std::get<std::string>(value));
    // Stops at the first setting that fails; those before it stay stored.
    if (!stored) throw std::runtime_error("--prefs: the settings could not be stored");
  }
  if (!diorama.empty()) StartInPuzzle(diorama);
}

}  // namespace kestrapine::drive
