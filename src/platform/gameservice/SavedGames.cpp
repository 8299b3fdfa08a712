/*
 * Lists, reads and commits saved games with the local player's token. The replies to Read and
 * Commit carry a revision, which is remembered by slot and sent along with the next commit,
 * telling the service which state that commit builds on. The saved bytes travel as base64 inside
 * JSON.
 */
#include "platform/gameservice/SavedGames.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/backend/Snapshot.h"
#include "platform/gameservice/GameService.h"
#include "platform/network/Network.h"
#include "server/Path.h"
#include "server/Secrets.h"

namespace kestrapine::platform {
namespace {

using server::Method;

constexpr const char* NotPlain = "the slot's name is not plain";

/// By slot name; main thread only.
std::map<std::string, int> seenRevisions;

// An empty slot name addresses the collection, as List does.
server::Request RequestFor(Method method, const std::string& slotName, std::string body = "") {
  return {method, "/game-service/saves/" + slotName, std::move(body), GameService::Token()};
}

Snapshot NoteRevision(const std::string& slotName, const Reply& reply) {
  const Snapshot answer = Snapshot::Parse(reply.body);
  // Only the posted function touches the map, which keeps it on the main thread wherever the reply
  // is parsed. The number is taken out first, and a reply without a revision counts as 0.
  MainThread::Post([slotName, revision = answer["revision"].Int()] { seenRevisions[slotName] = revision; });
  return answer;
}

}  // namespace

Task<std::vector<SavedGameSlot>> SavedGames::List() {
  return Network::Send<std::vector<SavedGameSlot>>(RequestFor(Method::Get, ""), [](const Reply& reply) {
    std::vector<SavedGameSlot> slots;
    for (const Snapshot& slot : Snapshot::Parse(reply.body).Children()) {
      slots.push_back({slot["name"].Text(), slot["description"].Text(),
                       std::chrono::seconds(slot["playedSeconds"].Int())});
    }
    return slots;
  });
}

Task<std::string> SavedGames::Read(const std::string& slotName) {
  if (!server::IsPlainKey(slotName)) return FailedTask<std::string>(NotPlain);
  // The name is captured by copy, because the reply is handled after the caller's string may be
  // gone.
  return Network::Send<std::string>(RequestFor(Method::Get, slotName), [slotName](const Reply& reply) {
    return server::FromBase64(NoteRevision(slotName, reply)["data"].Text());
  });
}

Task<> SavedGames::Commit(const SavedGameSlot& slot, std::string_view bytes) {
  // Comes before the lookup below, which would otherwise add an entry for a bad name.
  if (!server::IsPlainKey(slot.name)) return FailedTask<Done>(NotPlain);
  // A slot not yet read or committed in this run sends revision 0, as the lookup creates the
  // entry. After a read that answered 7, the commit sends 7. The map is read directly here, so
  // Commit has to be called on the main thread.
  const std::string body = ToJsonText({{"data", server::ToBase64(bytes)},
                                       {"description", slot.description},
                                       {"playedSeconds", slot.playedTime.count()},
                                       {"revision", seenRevisions[slot.name]}});
  return Network::Send<Done>(RequestFor(Method::Put, slot.name, body),
                             [name = slot.name](const Reply& reply) {
                               // Remembers the revision that this commit produced, so the next one
                               // can follow without another read.
                               NoteRevision(name, reply);
                               return Done{};
                             });
}

}  // namespace kestrapine::platform
