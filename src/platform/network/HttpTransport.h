#pragma once

#include <string>

#include "platform/network/Transport.h"

namespace kestrapine::platform {

/// Reaches a server over one kept connection. It checks certificates, follows no redirects, and sends
/// credentials over plain HTTP to this machine only.
class HttpTransport : public Transport {
 public:
  /// Throws for anything but an http:// or https:// address.
  explicit HttpTransport(std::string serverUrl);
  HttpTransport(const HttpTransport&) = delete;
  ~HttpTransport() override;

  /// False for an https:// address when the HTTP library was built without TLS.
  static bool IsSupported(const std::string& serverUrl);

  Result<Reply> Deliver(const Parcel& parcel) override;

  bool IsLoopback() const { return isLoopback; }

 private:
  std::string baseUrl;
  bool isLoopback = false;
  bool isEncrypted = false;
  void* curl = nullptr;
};

}  // namespace kestrapine::platform
