/*
 * Reads an entry's content node, comments and layout together, but writes back the layout alone.
 */
#include "game/online/ContestEntryData.h"

#include <nlohmann/json.hpp>

namespace kestrapine {

void ContestEntryData::Load(const platform::Snapshot& snapshot) {
  // Appends without clearing, so load into a fresh entry: a second load would list the comments
  // twice.
  for (const platform::Snapshot& comment : snapshot["c"].Children())
    comments.push_back(CommentData::Create(comment));
  dioramaData.Load(snapshot.Value());
}

void ContestEntryData::UpdateNameAndIcon(const std::string& userID, const std::string& userName,
                                         int userIcon) {
  entryInfo.userName = userName;
  entryInfo.userIcon = userIcon;
  for (CommentData& comment : comments) {
    if (comment.userID == userID) comment.name = userName;
  }
}

nlohmann::ordered_json ContestEntryData::ToDictionary() const {
  return dioramaData.ToDictionary();
}

}  // namespace kestrapine
