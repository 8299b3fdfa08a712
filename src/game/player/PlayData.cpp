// Loading, saving and the statistics. The other operations are in the files named PlayData and a topic.

#include "game/player/PlayData.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Prefs.h"
#include "game/base/Narrow.h"
#include "game/player/SaveMarks.h"

namespace kestrapine {

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Keeps the arithmetic in range whatever a save claims.
constexpr Milliseconds LongestPlayingTime = std::chrono::years(1000);

/// The live statistics, by member name.
OrderedMap<int> statDic;
// The playing time up to `loadedTime`; `TotalPlayingTime` adds what has passed since.
TimeSpan playingTimeSpan{0};
/// A moment, not a local time, so that a change of zone is not taken for play.
std::optional<std::chrono::system_clock::time_point> loadedTime;

/// An unreadable stored save, until there is a copy of it.
std::optional<std::string> damagedText;
// Lets `SaveData` report only the first failure of a run.
bool hasLastWriteFailed = false;
std::deque<SaveProblem> problems;

// The problem is queued before the signal, so a listener can call `TakeProblem` at once.
void Report(SaveProblem problem) {
  problems.push_back(problem);
  PlayData::problemArose.Emit();
}

void CountPlayingTimeFrom(const SaveData& record) {
  loadedTime = Time::WallClock();
  // The clamp comes before the rounding, since `llround` gives no dependable result for a value
  // beyond its range. A negative time counts as 0, and 1500.4 becomes 1500 ms.
  const Milliseconds played =
      std::clamp(Milliseconds(record.playingTime), Milliseconds(0), LongestPlayingTime);
  playingTimeSpan = std::chrono::milliseconds(std::llround(played.count()));
}

std::string NameOf(Statistics key) {
  return std::string(Enums::Name(key));
}

// Rebuilds the live statistics under the enum's own spelling. A name that the enum does not know
// is left out here, but stays in the record.
void ReadStatistics(const SaveData& record) {
  statDic = {};
  for (const auto& [name, value] : record.statistics) {
    const Statistics key = PlayData::StringToStat(name);
    if (key == Statistics::Nothing || statDic.Contains(NameOf(key))) continue;
    Log::Info("item.Key: {}, item.Value: {}", name, value);
    statDic[NameOf(key)] = value;
  }
}

// Counts up from 1 to the first free name, so a second damaged save on one day does not overwrite
// the first.
std::filesystem::path UnusedPathForDamagedSave() {
  for (int number = 1;; ++number) {
    const std::string name = fmt::format("damaged-save-{}-{}.txt", DateTime::Now().ToIsoDate(), number);
    const std::filesystem::path path = Application::Settings().dataFolder / name;
    if (!std::filesystem::exists(path)) return path;
  }
}

Result<> KeepDamagedSaveAside() {
  try {
    const std::filesystem::path path = UnusedPathForDamagedSave();
    Files::Write(path, *damagedText);
    Log::Warning("The damaged save is kept in {}", path.string());
    // Dropped only once the copy is written. After an exception the text is still here, and the
    // next `Store` tries again.
    damagedText.reset();
    return Done{};
  } catch (const std::system_error& error) {
    Log::Error("Cannot keep the damaged save aside: {}", error.what());
    return Failure{error.what()};
  }
}

Result<> Store(const std::string& text) {
  // The copy has to come first, because the write below replaces the damaged save. If the copy
  // fails, nothing is written and the stored text stays as it is.
  if (damagedText) {
    if (Result<> kept = KeepDamagedSaveAside(); !kept) return kept;
  }
  return SaveMarks::StoreWith(PlayData::SaveFileName, text);
}

}  // namespace

SaveData& PlayData::Data() {
  static kestrapine::SaveData data;
  return data;
}

bool PlayData::IsLoaded() {
  return loadedTime.has_value();
}

TimeSpan PlayData::TotalPlayingTime() {
  if (!loadedTime) return TimeSpan(0);
  // A clock that was set back since loading would give a negative span, which counts as 0.
  return playingTimeSpan +
         std::max(std::chrono::floor<TimeSpan>(Time::WallClock() - *loadedTime), TimeSpan(0));
}

void PlayData::Load() {
  // Cleared before reading, because `LoadFromDisk` and the migration may set it again. The
  // `AutoSave` at the end then writes only a fresh or migrated record.
  IsDirty = false;
  kestrapine::SaveData record = LoadFromDisk();
  if (record.Migration()) SetDirty();
  // Setting `loadedTime` is what makes `IsLoaded` true, so this must precede `AutoSave`; otherwise
  // `SaveData` would refuse to write.
  CountPlayingTimeFrom(record);
  MakeLive(std::move(record));
  AutoSave();
}

SaveData PlayData::LoadFromDisk() {
  const std::string text = Prefs::GetString(SaveFileName);
  // Text that is empty or only white space means a new player, and is not reported as damage.
  if (text.find_first_not_of(" \t\n\v\f\r") != text.npos) {
    const Result<kestrapine::SaveData> stored = kestrapine::SaveData::LoadFromString(text);
    if (stored) return *stored;
    Log::Error("The stored save cannot be read: {}", stored.Error().message);
    damagedText = text;
    Report(SaveProblem::Unreadable);
  }
  kestrapine::SaveData fresh;
  fresh.createDate = DateTime::Now();
  SetDirty();
  return fresh;
}

void PlayData::MakeLive(kestrapine::SaveData record) {
  // The record and the statistics change before the observable values, so whoever reacts to one of
  // those finds the new record. `replaced` comes last, when all of them agree.
  Data() = record;
  ReadStatistics(record);
  Level.Set(record.level);
  Coins.Set(record.coins);
  Gems.Set(record.gems);
  Hints.Set(record.hints);
  UserIcon.Set(record.userIcon);
  replaced.Emit();
}

Result<> PlayData::SaveData() {
  // Before `Load` the live record is only a default one, and writing it would replace the player's
  // stored save.
  if (!IsLoaded()) return Failure{"The stored save has not been read yet"};

  Data().saveDate = DateTime::Now();
  const std::string text = ToJson();
  if (Application::IsDebug()) Log::Warning("PlayerData.SaveData() {}", text);

  const Result<> written = Store(text);
  // Failure, failure, success, failure gives two reports: for the first and the last, as the
  // success ends the run.
  const bool hadFailed = std::exchange(hasLastWriteFailed, !written);
  IsDirty = !written;
  if (!written && !hadFailed) Report(SaveProblem::WriteFailed);
  return written;
}

void PlayData::AutoSave() {
  // The result can be ignored here: a failed write leaves the state dirty, so the next call tries
  // again.
  if (IsDirty) SaveData();
}

std::optional<SaveProblem> PlayData::TakeProblem() {
  if (problems.empty()) return std::nullopt;
  const SaveProblem problem = problems.front();
  problems.pop_front();
  return problem;
}

// Also brings the live record up to date, copying the observable values and statistics into it.
// The starting point of the playing time is not moved, so calling twice counts nothing twice: 1000
// ms loaded and 500 ms played give 1500 each time.
std::string PlayData::ToJson() {
  kestrapine::SaveData& record = Data();
  record.playingTime = Milliseconds(TotalPlayingTime()).count();
  record.level = Level.Get();
  record.coins = Coins.Get();
  record.gems = Gems.Get();
  record.hints = Hints.Get();
  record.userIcon = UserIcon.Get();
  for (const auto& [name, value] : statDic) record.statistics[name] = value;
  return record.ToJson();
}

Result<> PlayData::LoadFromBytes(const std::string& bytes) {
  const Result<kestrapine::SaveData> record = kestrapine::SaveData::LoadFromString(bytes);
  // Nothing has been touched up to here, so a failure leaves the live state whole.
  if (!record) return record.Error();
  CountPlayingTimeFrom(*record);
  MakeLive(*record);
  Log::Info("LoadFromBytes ... {}", ToJson());
  return Done{};
}

Result<SaveData> PlayData::LoadDataFromBytes(const std::string& bytes) {
  Log::Info("LoadDataFromBytes ... ");
  return kestrapine::SaveData::LoadFromString(bytes);
}

void PlayData::ResetSaveFile() {
  // The playing time carries on because `CountPlayingTimeFrom` is not called.
  MakeLive({});
  SaveData();
}

void PlayData::Clear() {
  IsDirty = false;
  SelectedDioramaID.clear();
}

Statistics PlayData::StringToStat(std::string_view value) {
  return Enums::ParseIgnoringCase<Statistics>(value).value_or(Statistics::Nothing);
}

int PlayData::GetStats(Statistics key) {
  // The level is read from the observable value; a `Level` entry among the statistics has no
  // effect here.
  return key == Statistics::Level ? CurrentLevel() : statDic.ValueOr(NameOf(key), 0);
}

void PlayData::IncreaseStats(Statistics key, int value) {
  int& total = statDic[NameOf(key)];
  total = SaturatingSum(total, value);
  SetDirty();
}

bool PlayData::SetStats(Statistics key, int value) {
  // A statistic without an entry counts as 0, so setting it to 0 reports no change.
  if (std::exchange(statDic[NameOf(key)], value) == value) return false;
  SetDirty();
  return true;
}

}  // namespace kestrapine
