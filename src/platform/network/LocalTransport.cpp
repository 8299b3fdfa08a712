/*
 * Answers requests by calling a server::Backend directly, which the first Deliver builds. The back
 * end's clock reads a member that is set from each parcel, so a request counts as handled at the
 * moment it was made.
 */
#include "platform/network/LocalTransport.h"

#include "engine/core/Log.h"
#include "server/Backend.h"

namespace kestrapine::platform {

LocalTransport::LocalTransport(std::filesystem::path storeFile) : storeFile(std::move(storeFile)) {}

// Defined here because the header only declares Backend, and unique_ptr needs the full type to
// delete it.
LocalTransport::~LocalTransport() = default;

Result<Reply> LocalTransport::Deliver(const Parcel& parcel) {
  now = parcel.madeAt;
  if (!backend) {
    backend = std::make_unique<server::Backend>(server::BackendOptions{
        .store = storeFile,
        .clock = [this] { return std::chrono::floor<server::Time::duration>(now); },
        .onFault = [](const std::string& fault) { Log::Error("Back end: {}", fault); }});
    backend->RunUpkeep();
  }
  server::Response response = backend->Handle(parcel.request);
  return Reply{static_cast<int>(response.status), std::move(response.body), now};
}

}  // namespace kestrapine::platform
