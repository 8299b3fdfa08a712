/*
 * Converts a comment between its node in the database and the struct, with the same short keys
 * both ways; `key` and `sendKey` are left out of what is written.
 */
#include "game/online/CommentData.h"

#include <nlohmann/json.hpp>

namespace kestrapine {

CommentData CommentData::Create(const platform::Snapshot& snapshot) {
  return {.key = snapshot.Key(),
          .userID = snapshot["u"].Text(),
          .name = snapshot["n"].Text(),
          .comment = snapshot["m"].Text(),
          .userIcon = snapshot["ui"].Int(),
          .userLevel = snapshot["lv"].Int()};
}

nlohmann::ordered_json CommentData::ToDictionary() const {
  return {{"u", userID}, {"n", name}, {"ui", userIcon}, {"m", comment}, {"lv", userLevel}};
}

}  // namespace kestrapine
