/*
 * Builds the game's static tables at start-up from the baked settings and from one asset per
 * listed diorama. Data flows one way: texts first, then the catalogue rows, then the diorama
 * assets those rows name, then the tables derived from both. References between records are
 * checked when all tables stand, and the save is read after that. A fault on the way ends in a
 * thrown DamagedAsset, which leaves Initialized false. The light and background maps filled early
 * are read again near the end, when their names become items.
 */
#include "game/data/GameDataManager.h"

#include <chrono>
#include <stdexcept>

#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "game/data/CategoryItem.h"
#include "game/data/DioramaData.h"
#include "game/data/GameData.h"
#include "game/data/ResourcePath.h"
#include "game/text/Locale.h"
#include "game/text/LocaleData.h"

namespace kestrapine {

namespace {

// Maps each resource name to its full path, so a name "Sun" in the folder "Light" gives
// "Light/Sun". A name that comes twice keeps one entry.
template <class Resource>
std::map<std::string, std::string> PathsByName(const std::string& folder) {
  std::map<std::string, std::string> paths;
  for (const std::string& name : Resources::Names<Resource>(folder)) paths[name] = folder + "/" + name;
  return paths;
}

// The names come out in ascending order, because std::map iterates by key.
std::vector<std::string> NamesIn(const std::map<std::string, std::string>& paths) {
  std::vector<std::string> names;
  for (const auto& [name, path] : paths) names.push_back(name);
  return names;
}

// A row stays when at least one of the three flags is set. The list is taken by value, so the
// settings keep their full list and just the copy is thinned.
std::vector<DioramaInfo> RowsInTheGame(std::vector<DioramaInfo> rows) {
  std::erase_if(rows,
                [](const DioramaInfo& row) { return !row.isOpen && !row.isBasic && !row.isComingSoon; });
  return rows;
}

/// Logs and throws what is wrong with a baked asset, naming its file.
[[noreturn]] void Refuse(const std::string& resource, const std::string& fault) {
  const std::string told =
      fmt::format("The asset {} is damaged: {}", Resources::FileOf<JsonAsset>(resource).string(), fault);
  Log::Error("{}", told);
  throw DamagedAsset(told);
}

std::string RecordOf(const std::string& id) {
  return fmt::format("{}/{}", DioramaData::ResourceDirPath, id);
}

/// The asset of each diorama in the catalogue, by id. One that is missing or damaged is refused.
std::vector<DioramaData> LoadListedDioramas() {
  std::vector<std::string> ids = DioramaInfo::Keys();
  // Sorting makes the load order, and so which of several damaged assets is reported first,
  // independent of the order of the table.
  std::sort(ids.begin(), ids.end());
  std::vector<DioramaData> dioramas;
  for (const std::string& id : ids) {
    // The sample is passed over even when a row lists it, so a catalogue of nothing but the sample
    // yields an empty list, which Initialize refuses.
    if (id == DioramaData::SampleDiorama) continue;
    const auto asset = Resources::Load<JsonAsset>(RecordOf(id));
    // Resources has logged why.
    if (!asset) throw DamagedAsset(Resources::LastFault());
    try {
      dioramas.push_back(DioramaData::Read(id, asset->json));
    } catch (const std::exception& error) {
      // Refuse throws from inside the handler, so a parse error leaves here as a DamagedAsset that
      // names this diorama's file, and the loop does not go on.
      Refuse(RecordOf(id), error.what());
    }
  }
  return dioramas;
}

// Groups the dioramas that are neither basic nor sold by the level that opens them: one with
// requiredLevel 3 and unlockPrice 0 goes under DioramaLevels[3], one with unlockPrice 100 goes
// nowhere.
void InitRequiredLevelDioramas() {
  // Initialize can run again after it has thrown, and without the clear the ids would then be
  // appended a second time.
  GameData::DioramaLevels.clear();
  for (const std::string& id : DioramaData::Keys()) {
    // Dereferenced without a test, so the DioramaInfo table must be built first and hold a row for
    // each loaded diorama.
    const DioramaInfo& info = *DioramaInfo::Get(id);
    if (!info.isBasic && info.unlockPrice <= 0) GameData::DioramaLevels[info.requiredLevel].push_back(id);
  }
}

/// Builds tables from one settings asset. Its own fault, or a key that it holds twice, is logged and thrown.
template <class Asset>
void BuildFrom(const std::function<void()>& build) {
  // Tested before the build, so that no table is made from an asset that has already reported a
  // fault.
  if (!Asset::Fault().empty()) throw DamagedAsset(Asset::Fault());
  try {
    build();
  } catch (const std::exception& error) {
    Refuse(Asset::ResourcePath(), error.what());
  }
}

/// Refuses the first row that names a record which is not in the game. Runs once every table is built.
void CheckReferences(const GameData& settings) {
  // The place and the missing record make up the message, such as "ContestRewards[2]: there is no
  // reward box X", so the row can be found in the asset.
  const auto check = [](bool isThere, const std::string& resource, const std::string& place,
                        const std::string& missing) {
    if (!isThere) Refuse(resource, fmt::format("{}: there is no {}", place, missing));
  };
  const std::string tables = GameData::ResourcePath();
  for (std::size_t row = 0; row < settings.shopItemList.size(); ++row) {
    const std::string& box = settings.shopItemList[row].ID;
    check(RewardBoxData::IsExist(box), tables, fmt::format("shopItemList[{}].ID", row), "reward box " + box);
  }
  for (std::size_t row = 0; row < settings.ContestRewards.size(); ++row) {
    const std::string& box = settings.ContestRewards[row];
    check(RewardBoxData::IsExist(box), tables, fmt::format("ContestRewards[{}]", row), "reward box " + box);
  }
  for (std::size_t row = 0; row < settings.defaultMyDioramaItems.size(); ++row) {
    const std::string& item = settings.defaultMyDioramaItems[row];
    check(DioramaItemData::IsExist(item), tables, fmt::format("defaultMyDioramaItems[{}]", row),
          "item " + item);
  }
  for (std::size_t row = 0; row < settings.profileIconInfoList.size(); ++row) {
    const std::string& achievement = settings.profileIconInfoList[row].requiredAchievement;
    // An empty id means that the icon needs no achievement, so it passes.
    check(achievement.empty() || AchievementData::IsExist(achievement), tables,
          fmt::format("profileIconInfoList[{}].requiredAchievement", row), "achievement " + achievement);
  }
  for (const std::string& id : DioramaData::Keys()) {
    const auto& items = DioramaData::Get(id).items;
    for (std::size_t item = 0; item < items.size(); ++item) {
      const std::string& origin = items[item]->originalDioramaId;
      // An item without an origin passes. This fault is charged to the diorama's own asset, where
      // the ones above are charged to the settings.
      check(origin.empty() || DioramaData::Contains(origin), RecordOf(id),
            fmt::format("items[{}].originalDioramaId", item), "diorama " + origin + " in the game");
    }
  }
}

void InitAchievementIcons() {
  for (const auto& [name, path] : PathsByName<Texture>(ResourcePath::GetIconPath("Achievement"))) {
    AchievementData::IconDict[name] = {path};
  }
}

}  // namespace

void GameDataManager::Initialize() {
  // A second call after a success returns here, so the tables are not rebuilt and the save is not
  // read again.
  if (Initialized) return;
  const auto start = std::chrono::steady_clock::now();

  GameData& settings = GameData::Instance();
  settings.Initialize();
  // Has to come before the Light and Background items are made below, since they take their names
  // from the maps filled here.
  InitLightEnv();
  BuildFrom<LocaleData>([] { StringData::InitTable(LocaleData::Instance().stringList); });
  Locale::Init();
  // The texts come first, so that a damaged settings asset can be told in the player's language.
  BuildFrom<GameData>([&] {
    RewardBoxData::InitTable(settings.rewardBoxList);
    ShopItemData::InitTable(settings.shopItemList);
    // From here on the order matters: each table reads those before it.
    DioramaInfo::InitTable(RowsInTheGame(settings.dioramaInfoList));
  });
  // Reads the keys of the DioramaInfo table built just above. It stands outside BuildFrom on
  // purpose of the message: the handler there would catch a DamagedAsset too, and report a
  // diorama's fault once more under the name of the settings asset.
  const std::vector<DioramaData> dioramas = LoadListedDioramas();
  DioramaData::InitTable(dioramas);
  BuildFrom<GameData>([&] {
    // The game would start on empty tables.
    if (dioramas.empty()) throw std::invalid_argument("it lists no diorama that can be read");
    DioramaItemInfo::InitTable(settings.itemInfoList);
    DioramaItemData::InitTable(dioramas);
    ReplaceItemData::InitTable(settings.replaceItemDataList);
    InitRequiredLevelDioramas();
    AchievementData::InitTable(settings.achievements);
    ProfileIconInfo::InitTable(settings.profileIconInfoList);
  });
  InitAchievementIcons();
  CategoryItem::InitItemTable(dioramas);
  CategoryItem::SetItems(Category::Light, DioramaItemData::InitLightTable(NamesIn(LightMap)));
  CategoryItem::SetItems(Category::Background, DioramaItemData::InitBackgroundTable(NamesIn(BackgroundMap)));
  // Comes before the save, so that a broken reference stops the start while the save is still
  // unread.
  CheckReferences(settings);
  // An empty std::function throws when called, so a program that wires no save step needs this
  // test.
  if (loadSave) loadSave();

  // Set last: when a step above throws, the flag stays false and the next call starts over from
  // the top.
  Initialized = true;
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  Log::Info("GameDataManager.Init() done! elapsed time: {:.3f}", elapsed.count());
}

// Basic dioramas are loaded like the others but left out here.
std::vector<DioramaListItemData> GameDataManager::GetDioramaList() {
  std::vector<DioramaListItemData> entries;
  for (const std::string& id : DioramaData::Keys()) {
    const DioramaInfo& info = *DioramaInfo::Get(id);
    if (!info.isBasic && (info.isOpen || info.isComingSoon)) entries.push_back({id});
  }
  // A negative CompareTo means that the left entry comes first, which is the "less than" that
  // std::sort expects.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
  return entries;
}

void GameDataManager::InitLightEnv() {
  LightMap = PathsByName<Model>("Light");
  BackgroundMap = PathsByName<Model>("Background");
}

}  // namespace kestrapine
