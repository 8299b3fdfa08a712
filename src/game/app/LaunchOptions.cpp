/*
 * Fills in the defaults for a start of the game and lets the command line override them. The
 * constructor must set every default first, since Parse binds its options straight to those fields
 * and shows some of them in the help. Values are checked while CLI11 parses, so a bad one leaves
 * Parse as an exception.
 */
#include "game/app/LaunchOptions.h"

#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/device/Device.h"
#include "engine/device/DeviceLanguage.h"

namespace kestrapine {
namespace {

namespace fs = std::filesystem;

constexpr int SmallestSide = 64;
constexpr int LargestSide = 4096;

fs::path DefaultDataFolder() {
  const char* shared = std::getenv("XDG_DATA_HOME");
  // A relative or empty XDG_DATA_HOME is passed over. With HOME at /home/me the folder is then
  // /home/me/.local/share/kestrapine.
  if (shared && fs::path(shared).is_absolute()) return fs::path(shared) / "kestrapine";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/kestrapine";
}

IVec2 ParseSize(const std::string& text) {
  IVec2 size{0};
  char more = 0;
  // The `%c` catches anything left over: "800x600px" gives 3 matches and is refused. Five digits
  // at most keep each number within an int, and a sixth digit falls to the `%c`.
  const bool isTwoNumbers = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &more) == 2;
  if (isTwoNumbers && size == glm::clamp(size, SmallestSide, LargestSide)) return size;
  throw CLI::ValidationError("--size", fmt::format("\"{}\" is not WxH with sides of {} to {} pixels", text,
                                                   SmallestSide, LargestSide));
}

std::string CheckUrl(const std::string& url) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (url.starts_with(scheme) && url.size() > scheme.size()) return "";
  }
  return fmt::format("\"{}\" is not an http:// or https:// address", url);
}

std::string CheckFolder(const std::string& folder) {
  return folder.empty() ? "the folder's name is empty" : "";
}

}  // namespace

LaunchOptions::LaunchOptions() {
  const DeviceLanguage language = DeviceLanguage::OfSystem();
  engine.icon = "Image/UI/AppIcon";
  engine.application = {.name = "Kestrapine",
                        .identifier = "com.kestrapine.game",
                        .version = KESTRAPINE_VERSION,
                        .isDebug = KESTRAPINE_DEBUG,
                        .deviceLanguage = language.name,
                        .deviceLocale = language.locale,
                        .assetsFolder = Device::ProgramFolder().parent_path() / "assets",
                        .dataFolder = DefaultDataFolder()};
}

std::optional<int> LaunchOptions::Parse(int argc, const char* const* argv, const std::string& description,
                                        const std::function<void(CLI::App&)>& addMore) {
  ApplicationSettings& application = engine.application;
  CLI::App app(description);
  // Set before the options are added, since they copy these defaults when created. Of "--size
  // 800x600 --size 1024x768", the second counts.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.set_version_flag("--version", application.name + " " + application.version);
  app.add_option("--data-dir", application.dataFolder, "Where the save and the settings are kept")
      ->type_name("DIR")
      ->default_str(application.dataFolder)
      ->check(CheckFolder);
  app.add_option("--assets", application.assetsFolder, "The baked assets")
      ->type_name("DIR")
      ->check(CheckFolder);
  app.add_option("--server", serverUrl, "A back end to share with other players")
      ->type_name("URL")
      ->check(CheckUrl);
  app.add_option_function<std::string>(
         "--size", [this](const std::string& text) { engine.size = ParseSize(text); },
         "The window, in pixels")
      ->type_name("WxH")
      ->default_str(fmt::format("{}x{}", engine.size.x, engine.size.y));
  // Must come before the parse, which would refuse options it does not know.
  if (addMore) addMore(app);

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    return app.exit(answered);
  }
  // Worked out after the parse, so that --data-dir moves the cache too.
  application.cacheFolder = application.dataFolder / "cache";
  return std::nullopt;
}

}  // namespace kestrapine
