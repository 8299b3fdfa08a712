/*
 * Reads documents from the back end with GET requests that carry no token, and turns the replies
 * into a snapshot, a moment or configuration values.
 */
#include "platform/backend/Documents.h"

#include "platform/network/Network.h"

namespace kestrapine::platform {

using server::Method;

Task<Snapshot> Documents::Fetch(const std::string& address) {
  return Network::Send<Snapshot>({Method::Get, address},
                                 [](const Reply& reply) { return Snapshot::Parse(reply.body); });
}

Task<Moment> Documents::FetchTime(const std::string& address) {
  // Only the date counts here, and value() throws when the reply has none.
  return Network::Send<Moment>({Method::Get, address}, [](const Reply& reply) { return reply.date.value(); });
}

Task<RemoteConfig::Values> Documents::FetchConfig() {
  return Network::Send<RemoteConfig::Values>({Method::Get, "/config"}, [](const Reply& reply) {
    RemoteConfig::Values values;
    // Settings are kept as text: 3 becomes "3", while null, an object or an array becomes "".
    for (const Snapshot& setting : Snapshot::Parse(reply.body).Children())
      values[setting.Key()] = setting.Text();
    return values;
  });
}

}  // namespace kestrapine::platform
