/*
 * Prepares the settings after they are read and answers configuration queries. Initialize turns
 * the local defaults into text, the form remote values arrive in, so one pair of Convert functions
 * serves both. LoadRemoteConfig may later activate fetched values, which GetConfigValue prefers.
 */
#include "game/data/GameData.h"

#include <charconv>

#include <strings.h>

#include "engine/core/Application.h"
#include "platform/config/RemoteConfig.h"

namespace kestrapine {

namespace {

using platform::RemoteConfig;

// The whole text must be a number: "20" passes, while "20x" and an empty text fail.
bool Convert(const std::string& text, int& value) {
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  return error == std::errc() && end == last;
}

bool Convert(const std::string& text, bool& value) {
  value = strcasecmp(text.c_str(), "true") == 0;
  return value || strcasecmp(text.c_str(), "false") == 0;
}

}  // namespace

void GameData::Initialize() {
  categoryIconTable.clear();
  for (const SpriteAsset& icon : categoryIcons) {
    const std::optional<Category> category = Enums::ParseIgnoringCase<Category>(icon.Name());
    if (!category) throw std::invalid_argument("The icon " + icon.path + " is not named after a category");
    // `emplace` does not overwrite, so a second icon for a category is reported instead of
    // silently winning. A category with no icon passes.
    if (!categoryIconTable.emplace(*category, icon).second)
      throw std::invalid_argument("Duplicate category icon " + icon.path);
  }

  defaultConfig = {
      {ConfigShowAdPerCount, std::to_string(defaultConfigShowAdPerCount)},
      {ConfigUseInterstialAdsToPuzzle, defaultConfigUseInterstialAdsToPuzzle ? "true" : "false"}};
  RemoteConfig::SetDefaults(defaultConfig);
}

void GameData::LoadRemoteConfig(Callback<> onLoad) {
  RemoteConfig::SetDeveloperMode(Application::IsDebug());
  isFetching = true;
  RemoteConfig::Fetch().Then(&fetchOwner, [this, onLoad](const Result<RemoteConfig::Values>& result) {
    // Cleared before the error return, so a failed fetch does not leave the flag set.
    isFetching = false;
    if (Application::IsDebug())
      Log::Info("Remote configuration completed: true, cancelled: false, faulted: {}", !result);
    if (!result) return Log::Error("Cannot fetch the remote configuration: {}", result.Error().message);
    // Activation comes before `onLoad`, so that the callback can already read the new values.
    IsRemoteConfigFetched = RemoteConfig::Activate();
    onLoad();
  });
}

template <class T>
T GameData::GetConfigValue(const std::string& key) const {
  T value{};
  // A remote text that does not convert falls through to the default. There `at` throws for a key
  // that Initialize did not enter.
  if (!useRemoteConfig || !Convert(RemoteConfig::GetValue(key), value)) Convert(defaultConfig.at(key), value);
  return value;
}

// The template's body is visible in this file alone, so other files can link just these two types.
template int GameData::GetConfigValue(const std::string& key) const;
template bool GameData::GetConfigValue(const std::string& key) const;

int GameData::ShowAdPerCount() {
  return Instance().GetConfigValue<int>(ConfigShowAdPerCount);
}

bool GameData::UseInterstitialAdsToPuzzle() {
  return Instance().GetConfigValue<bool>(ConfigUseInterstialAdsToPuzzle);
}

std::shared_ptr<Texture> GameData::GetProfileIcon(int index) {
  const std::vector<SpriteAsset>& icons = Instance().profileIcons;
  if (icons.empty()) return nullptr;
  // An index of -1 or one past the end becomes 0; `ssize` keeps the comparison signed.
  return icons[index >= 0 && index < std::ssize(icons) ? index : 0].Load();
}

std::string GameData::ReviewURL() {
  return fmt::format("{}/store/apps/details?id={}", Instance().StoreHost, Application::Settings().identifier);
}

}  // namespace kestrapine
