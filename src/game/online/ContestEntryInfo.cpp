/*
 * Moves an entry's summary between its node and the struct, and puts a localized text in place of
 * an empty title.
 */
#include "game/online/ContestEntryInfo.h"

#include <nlohmann/json.hpp>

#include "game/text/Locale.h"

namespace kestrapine {

std::string ShownEntryTitle(const std::string& title) {
  return title.empty() ? Locale::Get("ui.my_diorama.notitle") : title;
}

void ContestEntryInfo::Load(const platform::Snapshot& snapshot) {
  userID = snapshot["u"].Text();
  userName = snapshot["n"].Text();
  if (snapshot["ui"].Exists()) userIcon = snapshot["ui"].Int();
  if (snapshot["lv"].Exists()) userLevel = snapshot["lv"].Int();
  title = snapshot["t"].Text();
  likes = snapshot["l"].Int();
  comments = snapshot["c"].Int();
  rank = snapshot["rk"].Int();
}

// Leaves out the rank, which is only ever read here, so the summary of a new entry claims no
// award.
nlohmann::ordered_json ContestEntryInfo::ToDictionary() const {
  return {{"u", userID}, {"n", userName}, {"ui", userIcon}, {"lv", userLevel},
          {"t", title},  {"l", likes},    {"c", comments}};
}

}  // namespace kestrapine
