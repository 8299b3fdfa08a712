/*
 * Stores a player's saved games, one row for each slot, and settles which copy stays when several
 * devices save to the same one. Each save raises the slot's revision, by which Write can tell
 * whether a device knew the latest copy. The uid limits every statement to one player's rows.
 * Committing is left to the caller.
 */
#include "server/SavedGames.h"

#include "server/Limits.h"
#include "server/Refusal.h"
#include "server/store/Transaction.h"

namespace kestrapine::server {
namespace {

constexpr std::size_t DescriptionLength = 120;

bool IsBase64(std::string_view text) {
  constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
  return text.size() % 4 == 0 && text.find_first_not_of(Alphabet) == text.npos;
}

}  // namespace

Json SavedGames::List() {
  Json slots = Json::array();
  for (const Row& row : transaction.Rows(
           3, "SELECT slot, description, played_seconds FROM saved_games WHERE uid = :1 ORDER BY slot",
           {uid})) {
    // The description is stored as JSON text, as Write dumps it, and has to be parsed back.
    slots.push_back(
        {{"name", row[0]}, {"description", Json::parse(row[1])}, {"playedSeconds", std::stoll(row[2])}});
  }
  return slots;
}

Json SavedGames::Read(const std::string& slot) {
  const std::vector<Row> found = transaction.Rows(
      2, "SELECT revision, base64 FROM saved_games WHERE uid = :1 AND slot = :2", {uid, slot});
  Require(!found.empty(), Status::NotFound, "no such saved game");
  return {{"revision", std::stoll(found[0][0])}, {"data", found[0][1]}};
}

Json SavedGames::Write(const std::string& slot, const Json& body) {
  CheckRecord(body, {{"data", Field::Text, limits::BodyBytes, Field::Required},
                     {"description", Field::Text, DescriptionLength, Field::Required},
                     {"playedSeconds", Field::Count, 0, Field::Required},
                     {"revision", Field::Count, 0, Field::Required}});
  const auto data = body["data"].get<std::string_view>();
  Require(IsBase64(data), Status::Malformed, "'data' must be Base64");

  // Held from here on, so that two devices cannot both compare with the same revision, or both
  // take the last free slot.
  transaction.Lock({"saved games " + uid});
  const std::vector<Row> stored = transaction.Rows(
      2, "SELECT revision, played_seconds FROM saved_games WHERE uid = :1 AND slot = :2", {uid, slot});
  std::int64_t revision = 0;
  if (stored.empty()) {
    // Only a new slot counts against the limit of four; saving over an old one always has room.
    Require(List().size() < limits::SavedGamesPerPlayer, Status::Conflict, "every slot is taken");
  } else {
    revision = std::stoll(stored[0][0]);
    // With revision 7 and 3600 seconds stored, a device that last saw revision 6 is refused at
    // 3000 seconds but accepted at 3600, and the slot goes to revision 8.
    Require(body["revision"] == revision || body["playedSeconds"] >= std::stoll(stored[0][1]),
            Status::Conflict, "another device has saved a game that was played for longer");
  }
  ++revision;
  transaction.Run("DELETE FROM saved_games WHERE uid = :1 AND slot = :2", {uid, slot});
  transaction.Run(
      "INSERT INTO saved_games VALUES (:1, :2, :3, :4, :5, :6)",
      {uid, slot, std::to_string(revision), body["playedSeconds"].dump(), body["description"].dump(), data});
  return {{"revision", revision}};
}

}  // namespace kestrapine::server
