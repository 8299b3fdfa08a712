#pragma once

#include <filesystem>
#include <memory>

#include "platform/network/Transport.h"

namespace kestrapine::server {
class Backend;
}

namespace kestrapine::platform {

/// Calls the back end in this process, on the device's clock. The first request opens the store.
class LocalTransport : public Transport {
 public:
  explicit LocalTransport(std::filesystem::path storeFile);
  ~LocalTransport() override;

  Result<Reply> Deliver(const Parcel& parcel) override;

 private:
  std::filesystem::path storeFile;
  Moment now;
  std::unique_ptr<server::Backend> backend;
};

}  // namespace kestrapine::platform
