#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace kestrapine::server {

class Backend;

struct HttpOptions {
  std::string host = "127.0.0.1";
  /// 0 takes any free port.
  std::uint16_t port = 0;
  /// Takes the caller's address from the end of X-Forwarded-For, where a reverse proxy puts it.
  bool behindProxy = false;
  /// How long a connection may take over each of: the next request's header, its body, the answer.
  std::chrono::milliseconds patience = std::chrono::seconds(20);
};

/// Serves a back end over HTTP/1.1 from its construction to its destruction, and runs its upkeep.
/// One thread minds all connections, so a slow or idle one holds no worker.
class HttpServer {
 public:
  /// Throws when it cannot listen.
  HttpServer(Backend& backend, HttpOptions options);
  ~HttpServer();

  std::uint16_t Port() const;

 private:
  class Listener;

  std::unique_ptr<Listener> listener;
};

}  // namespace kestrapine::server
