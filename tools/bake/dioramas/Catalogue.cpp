/*
 * Fills the game's tables with the rows of the dioramas and checks the finished tables. Items are
 * keyed by the diorama's ID, a slash and the item's name, and both the rows and the checks rely on
 * that form. The order of the diorama rows matters too: AddCatalogue sorts them, and the checks
 * then look at the first row and at the first two of level 1. Broken rules are gathered as
 * messages in one list, so that one run can report several.
 */
#include "bake/dioramas/Catalogue.h"

#include <algorithm>
#include <set>

#include "bake/dioramas/Surroundings.h"
#include "content/kit/ContentError.h"
#include "game/data/ResourcePath.h"

namespace kestrapine::bake {
namespace {

using content::Diorama;
using content::Item;
using Faults = std::vector<std::string>;

constexpr const char* BasicDiorama = "b0000_basic";
constexpr const char* TutorialDiorama = "0055_VacationHomeWork";
constexpr int HighestPaidLevel = 2;

Json RowOf(const Diorama& diorama) {
  constexpr std::array Difficulties{"ExtraEasy", "Easy", "Normal", "Hard", "ExtraHard"};
  const content::Listing& listing = diorama.listing;
  // Guards the index below: 1 gives "ExtraEasy" and 5 gives "ExtraHard", while 0 or 6 would fall
  // outside the array.
  content::Require(listing.difficulty >= 1 && listing.difficulty <= std::ssize(Difficulties),
                   "{}: difficulty runs from 1 to {}", diorama.id, Difficulties.size());
  return {{"ID", diorama.id},
          {"difficulty", Difficulties[listing.difficulty - 1]},
          {"requiredLevel", listing.level},
          {"seasonFrom", listing.seasonFrom},
          {"seasonTo", listing.seasonTo},
          {"isBasic", listing.isBasic},
          {"isComingSoon", listing.isComingSoon},
          {"isOpen", !listing.isComingSoon},
          {"unlockPrice", listing.gemPrice}};
}

void AddItemRow(Json& gameData, const std::string& key, const Item& item) {
  gameData["itemInfoList"].push_back({{"name", key},
                                      {"grade", Enums::Name(item.grade)},
                                      {"category", Enums::Name(item.category)},
                                      {"subcategory", Enums::Name(item.subcategory)},
                                      {"useThumbnail", false}});
}

void AddPairRow(Json& gameData, const std::string& base, const std::string& replacement) {
  gameData["replaceItemDataList"].push_back({{"baseItem", base}, {"replaceItem", replacement}});
}

void AddSurroundingRows(Json& gameData, const Diorama& diorama) {
  AddItemRow(gameData, LightName(diorama), {.category = Category::Light});
  AddItemRow(gameData, BackdropName(diorama), {.category = Category::Background});
  // Without a replacement there is neither a second backdrop row nor a pair.
  if (!diorama.replacementBackdrop) return;
  AddItemRow(gameData, ReplacementBackdropName(diorama), {.category = Category::Background});
  AddPairRow(gameData, BackdropName(diorama), ReplacementBackdropName(diorama));
}

// A coming-soon diorama never counts, since RowOf writes isOpen as the opposite of isComingSoon.
bool IsFreePuzzle(const Json& row) {
  return !row.at("isBasic") && row.at("isOpen") && row.at("unlockPrice") <= 0;
}

/// Null when no row of the list has that value in the field.
const Json* FindRow(const Json& gameData, const char* list, const char* field, const Json& value) {
  // The first match wins. The result points into gameData, so it must not be kept across a change
  // to that list.
  for (const Json& row : gameData.at(list)) {
    if (row.at(field) == value) return &row;
  }
  return nullptr;
}

void CheckLevels(const Json& rows, Faults& faults) {
  // The map puts the levels in rising order, while the rows within a level keep their order in the
  // table, which the check of level 1 below needs.
  std::map<int, std::vector<const Json*>> levels;
  for (const Json& row : rows) {
    if (!row.at("isBasic")) levels[row.at("requiredLevel")].push_back(&row);
    // Stands apart from the test above, so the price rule holds for basic rows as well.
    if (row.at("unlockPrice") > 0 && row.at("requiredLevel") > HighestPaidLevel) {
      faults.push_back(fmt::format("{} has a price, so it requires level {} or less", row.at("ID").dump(),
                                   HighestPaidLevel));
    }
  }
  int expected = 0;
  for (const auto& [level, members] : levels) {
    // With levels 1, 2 and 4, the third pass expects 3 and reports it missing. The return also
    // skips the later levels and the check of level 1, so those faults show only once the gap is
    // closed.
    if (level != ++expected)
      return faults.push_back(fmt::format("level {} is missing: levels run from 1 without a gap", expected));
    const auto isComingSoon = [](const Json* row) { return row->at("isComingSoon").get<bool>(); };
    if (std::any_of(members.begin(), members.end(), isComingSoon)) {
      // A lone coming-soon diorama in the last level is the one case where a level needs no free
      // puzzle.
      if (members.size() == 1 && level == levels.rbegin()->first) continue;
      faults.push_back(fmt::format("level {}: a coming-soon diorama stands alone in the last level", level));
    } else if (std::none_of(members.begin(), members.end(),
                            [](const Json* row) { return IsFreePuzzle(*row); })) {
      faults.push_back(fmt::format("level {} has no free, open diorama", level));
    }
  }
  // If there are no levels, this adds an empty list, and the size test below stops before first[0]
  // and first[1] are read. It has to follow the loop, which would otherwise meet the added level.
  const auto& first = levels[1];
  if (first.size() < 2 || first[0]->at("ID") != TutorialDiorama || !IsFreePuzzle(*first[0]) ||
      !IsFreePuzzle(*first[1])) {
    faults.push_back(fmt::format("level 1 lists {} first and another free diorama second", TutorialDiorama));
  }
}

void CheckBasicDiorama(const Json& gameData, Faults& faults) {
  const Json& first = gameData.at("dioramaInfoList").at(0);
  if (first.at("ID") != BasicDiorama || !first.at("isBasic")) {
    faults.push_back(fmt::format("{} is basic, and is the first row", BasicDiorama));
  }
  const std::string prefix = std::string(BasicDiorama) + "/";
  const Json& items = gameData.at("itemInfoList");
  // Each plate size in the category table needs its own item in the basic diorama, and each
  // missing size is a separate fault.
  for (SubCategory size : Categories::Table().at(Category::Plate)) {
    const auto isPlate = [&](const Json& row) {
      return row.at("name").get<std::string>().starts_with(prefix) &&
             row.at("subcategory") == Enums::Name(size);
    };
    if (std::none_of(items.begin(), items.end(), isPlate)) {
      faults.push_back(fmt::format("{} has no {} plate", BasicDiorama, Enums::Name(size)));
    }
  }
  const Json* box = FindRow(gameData, "itemInfoList", "name", prefix + "box001");
  // The null test comes first, so a missing box and a box that is a plate end in the same message.
  if (!box || box->at("category") == Enums::Name(Category::Plate)) {
    faults.push_back(fmt::format("{} needs a box001 that is no plate", BasicDiorama));
  }
}

void CheckReferences(const Json& gameData, Faults& faults) {
  const auto require = [&](const char* list, const char* field, const Json& value) {
    if (!FindRow(gameData, list, field, value))
      faults.push_back(fmt::format("{} has no row {}", list, value.dump()));
  };
  for (const std::string rank : {"submit", "1", "2", "3", "5", "10"})
    require("rewardBoxList", "ID", "contestRankReward_" + rank);
  for (const Json& row : gameData.at("shopItemList")) require("rewardBoxList", "ID", row.at("ID"));
  for (const Json& key : gameData.at("defaultMyDioramaItems")) require("itemInfoList", "name", key);
  // Icons are looked up by position, written as text: three icons need the IDs "0", "1" and "2".
  for (std::size_t icon = 0; icon < gameData.at("profileIcons").size(); ++icon) {
    require("profileIconInfoList", "ID", std::to_string(icon));
  }
  // The set keeps a grade that many items share from being reported once for each of them.
  std::set<Json> grades;
  for (const Json& row : gameData.at("itemInfoList")) grades.insert(row.at("grade"));
  for (const Json& grade : grades) require("gradeInfoList", "grade", grade);
}

void CheckSettings(const Json& gameData, Faults& faults) {
  std::vector<std::string> icons, categories;
  for (const Json& path : gameData.at("categoryIcons")) icons.push_back(ResourcePath::NameOf(path));
  for (Category category : Enums::Get<Category>()) categories.emplace_back(Enums::Name(category));
  // Whole lists are compared, so a missing, extra or swapped icon is a fault.
  if (icons != categories) faults.push_back("categoryIcons follow the categories' names and order");
  for (const char* flag : {"isShopMenuLocked", "isContestMenuLocked"}) {
    // An absent flag is read as true and so is a fault: the settings must state false outright.
    if (gameData.value(flag, true)) faults.push_back(fmt::format("{} must be false", flag));
  }
}

}  // namespace

void AddCatalogue(Json& gameData, std::vector<const Diorama*> dioramas) {
  const auto placeOf = [](const Diorama* diorama) {
    const content::Listing& listing = diorama->listing;
    // False sorts before true, so basic dioramas lead, then come lower levels, then free before
    // priced within a level, and last the ID. The tutorial is therefore first in level 1 only if
    // its ID sorts before those of the other free ones there; CheckLevels reports it otherwise.
    return std::tuple(!listing.isBasic, listing.level, listing.gemPrice > 0, diorama->id);
  };
  std::sort(dioramas.begin(), dioramas.end(),
            [&](const Diorama* a, const Diorama* b) { return placeOf(a) < placeOf(b); });
  // Starts the three lists afresh, so rows that the table files hold for them are dropped.
  for (const char* list : {"dioramaInfoList", "itemInfoList", "replaceItemDataList"})
    gameData[list] = Json::array();
  AddSurroundingRows(gameData, DefaultSurroundings());
  for (const Diorama* diorama : dioramas) {
    gameData["dioramaInfoList"].push_back(RowOf(*diorama));
    // The others add no rows here, as the default surroundings are listed once, before the loop.
    if (diorama->hasOwnSurroundings) AddSurroundingRows(gameData, *diorama);
    const std::string prefix = diorama->id + "/";
    for (const Item& item : diorama->Items()) {
      // An item with an origin gets no row of its own, but it can still take part in a pair below.
      if (item.origin.empty()) AddItemRow(gameData, prefix + item.name, item);
      if (!item.replaces.empty()) AddPairRow(gameData, prefix + item.replaces, prefix + item.name);
    }
  }
}

void AddOutsideDiorama(Json& gameData, const Diorama& diorama, const std::vector<std::string>& itemNames) {
  content::Require(!FindRow(gameData, "dioramaInfoList", "ID", diorama.id),
                   "the catalogue already has a diorama {}", diorama.id);
  Json& rows = gameData["dioramaInfoList"];
  // The search runs from the back, and base() is the place just after the row it finds. If the
  // last free row of the level has index 2, the new row gets index 3, ahead of the priced ones. If
  // nothing matches, base() is the beginning and the row goes to the front.
  const auto lastFree = std::find_if(rows.rbegin(), rows.rend(), [&](const Json& row) {
    return IsFreePuzzle(row) && row.at("requiredLevel") == diorama.listing.level;
  });
  rows.insert(lastFree.base(), RowOf(diorama));
  // These items are known by name only, so their grade and categories are the defaults of Item.
  for (const std::string& name : itemNames) AddItemRow(gameData, diorama.id + "/" + name, {});
}

// Expects a complete set of tables: a list or field read with at() throws when it is absent,
// instead of becoming a fault.
Faults FindTableFaults(const Json& gameData) {
  Faults faults;
  CheckLevels(gameData.at("dioramaInfoList"), faults);
  CheckBasicDiorama(gameData, faults);
  CheckReferences(gameData, faults);
  CheckSettings(gameData, faults);
  return faults;
}

}  // namespace kestrapine::bake
