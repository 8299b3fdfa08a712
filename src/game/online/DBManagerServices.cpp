/*
 * Moves exported saves, gifts and log entries to and from the online database. The public calls
 * pass a named request to Run and return without its result, which comes later through a callback.
 * An export is written under "exports" and its code, and an import with the same code reads back
 * only the encrypted "data" field. Gifts are listed by their "received_at" field, which receiving
 * a gift stamps.
 */
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "game/data/GameData.h"
#include "game/online/DBManager.h"
#include "game/player/Cipher.h"
#include "game/player/PlayData.h"
#include "platform/backend/Database.h"
#include "server/Timestamps.h"

namespace kestrapine {
namespace {

using platform::Database;
using platform::Snapshot;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Counts the first write too: the caller's code and at most four random ones.
constexpr int MaxCodesTried = 5;

std::string UtcStamp() {
  return server::FormatUtc(std::chrono::floor<std::chrono::seconds>(Time::WallClock()), "%Y-%m-%d %H:%M:%S");
}

/// Not from the clock, which has just given another player the same digits.
std::string RandomCode(std::size_t length) {
  std::random_device random;
  std::string code(1, DBManager::VersionIdChar);
  while (code.size() < length) code += static_cast<char>('0' + random() % 10);
  return code;
}

}  // namespace

// Takes the last length - 1 digits of the number of 100 ns ticks since the epoch and puts
// VersionIdChar in front. With length 8 and 123456789 ticks, the padded text is "0000000123456789"
// and its last seven digits are "3456789". Seven digits come round again every second, so a code
// can already be taken, which Export handles.
std::string DBManager::GenerateCode(int length) {
  const DateTime epoch = DateTime::From({.year = 2019, .month = 3, .day = 14}).value();
  const Ticks ticks = std::chrono::floor<Ticks>(Time::WallClock() - epoch.LocalMoment());
  // A length of 0 or less still gives a code of one character, VersionIdChar.
  const std::size_t wanted = std::max(length - 1, 0);
  // The zeros in front make the text longer than wanted, so the substr below cannot start out of
  // range. The absolute value keeps a minus sign out of the code when the clock is before the
  // epoch.
  const std::string digits = std::string(wanted, '0') + std::to_string(std::abs(ticks.count()));
  return VersionIdChar + digits.substr(digits.size() - wanted);
}

void DBManager::ExportSaveData(const std::string& code, Callback<bool, const std::string&> onResult) {
  // A failure reaches the same callback as success, as false with no code.
  Run("ExportSaveData", Export(code, onResult), {this, [onResult](const Failure&) { onResult(false, ""); }});
}

// The code is taken by value because the coroutine replaces it and still needs it after the
// caller's string may be gone.
Routine DBManager::Export(std::string code, Callback<bool, const std::string&> onResult) {
  nlohmann::ordered_json record;
  record["uid"] = PlayData::UID();
  record["data"] = Cipher::Encrypt(PlayData::ToJson(), GameData::Instance().secretKey);
  record["date"] = DateTime::UtcNow().ToIsoDate();
  for (int tried = 1;; ++tried) {
    const Task<> write = Database::Set({"exports", code}, record);
    const Result<> written = co_await write;
    // Reports the code that was stored, which differs from the caller's after a conflict, so the
    // player must be shown this one.
    if (written) co_return onResult(true, code);
    const bool isTaken = Cause::Of(written.Error(), Cause::Asked::Other) == Cause::Kind::Conflict;
    // Only a conflict is worth another code. Other errors end the export at once, and so does a
    // conflict on the fifth try.
    if (!isTaken || tried == MaxCodesTried) throw Failed{written.Error()};
    // The record stays the same between tries and the new code keeps the old length.
    code = RandomCode(code.size());
  }
}

void DBManager::ImportSaveData(const std::string& code, Callback<const std::optional<std::string>&> onResult,
                               OnFailure onFailure) {
  Run("ImportSaveData", Import(code, onResult), onFailure);
}

Routine DBManager::Import(std::string code, Callback<const std::optional<std::string>&> onResult) {
  const Task<Snapshot> read = Database::Get({"exports", code, "data"});
  // The text is passed on still encrypted; decrypting it is left to the receiver of the callback.
  const Snapshot data = Checked(co_await read);
  // An unknown code is an ordinary result, not a failure, so onResult gets nullopt and onFailure
  // is not used.
  if (!data.Exists()) co_return onResult(std::nullopt);
  if (!data.IsText()) throw Failed{{"the exported save is not a text"}};
  onResult(data.Text());
}

void DBManager::GetGifts(Callback<const std::vector<GiftBoxData>&> onResult, OnFailure onFailure) {
  // Without a signed-in user there is no id to build the path from, so the callback gets an empty
  // list before this call returns.
  if (!IsAuthenticated()) return onResult({});
  Run("GetGifts", ReadGifts(onResult), onFailure);
}

Routine DBManager::ReadGifts(Callback<const std::vector<GiftBoxData>&> onResult) {
  const Task<Snapshot> read =
      Database::Query({"gifts", UserID()}, {.order = "received_at", .equal = R"("")"});
  const Snapshot unreceived = Checked(co_await read);
  std::vector<GiftBoxData> gifts;
  for (const Snapshot& gift : unreceived.Children()) {
    // The child's key becomes the gift's ID, which ReceiveGift needs to find the same entry again.
    gifts.push_back({gift.Key(), gift["type"].Text(), gift["arg1"].Text(), gift["arg2"].Text()});
  }
  onResult(gifts);
}

void DBManager::ReceiveGift(const std::string& giftID, Callback<> onStamped) {
  Run("ReceiveGift",
      AwaitWrite(Database::Set({"gifts", UserID(), giftID, "received_at"}, UtcStamp()), onStamped), {});
}

void DBManager::LogEvent(kestrapine::LogEvent event, const std::vector<std::string>& parameters) {
  nlohmann::ordered_json record = {{"uid", PlayData::UID()}, {"evt", static_cast<int>(event)}};
  // Parameters are numbered from 1: {"a", "b"} is stored as p1 = "a" and p2 = "b".
  for (std::size_t i = 0; i < parameters.size(); ++i) record[fmt::format("p{}", i + 1)] = parameters[i];
  record["t"] = UtcStamp();
  Run("LogEvent", AwaitWrite(Database::Set({"logs", Database::NewPushKey()}, record), {}), {});
}

}  // namespace kestrapine
