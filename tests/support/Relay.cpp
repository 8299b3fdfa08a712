/*
 * Forwards TCP connections to a local server and can swallow an answer. One thread accepts
 * callers, and each connection gets a thread in Pass that copies bytes both ways. LoseAnswerTo
 * arms the loss from the test's thread; the first connection that sends a matching request takes
 * it and drops everything the server sends from then on.
 */
#include "tests/support/Relay.h"

#include <array>
#include <system_error>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kestrapine {
namespace {

/// How often a waiting thread looks whether the relay is closing.
constexpr int PollMilliseconds = 50;

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

void SendAll(int socket, const char* bytes, ssize_t size) {
  while (size > 0) {
    const ssize_t sent = send(socket, bytes, size, MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes += sent;
    size -= sent;
  }
}

}  // namespace

// Port 0 lets the system choose, and getsockname reads the choice back. The accepting thread
// starts last, when the listener is ready for it.
Relay::Relay(int serverPort)
    : serverPort(serverPort), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  auto* name = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, name, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
      getsockname(listener, name, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "Cannot open the relay");
  }
  port = ntohs(address.sin_port);
  acceptor = std::thread(&Relay::Accept, this);
}

Relay::~Relay() {
  isStopping = true;
  // The accepting thread adds to `connections`, so it must have ended before they are walked
  // through. The listener is closed last, when nothing polls it any more.
  acceptor.join();
  for (std::thread& connection : connections) connection.join();
  close(listener);
}

void Relay::LoseAnswerTo(const std::string& requestStart) {
  const std::scoped_lock lock(mutex);
  toLose = requestStart;
  hasLost = false;
}

bool Relay::IsToLose(std::string_view chunk) {
  const std::scoped_lock lock(mutex);
  // Compares only the start of what one read returned, so the request must begin a chunk and the
  // whole prefix must lie in it.
  if (toLose.empty() || !chunk.starts_with(toLose)) return false;
  // Disarms the loss, so one call costs one connection its answers.
  toLose.clear();
  return true;
}

void Relay::Accept() {
  pollfd waiting{listener, POLLIN, 0};
  while (!isStopping) {
    // A timeout only leads back to the check of `isStopping`.
    if (poll(&waiting, 1, PollMilliseconds) <= 0) continue;
    const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client >= 0) connections.emplace_back(&Relay::Pass, this, client);
  }
}

void Relay::Pass(int client) {
  const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = Loopback(serverPort);
  bool isLosing = false;
  std::array<pollfd, 2> ends = {{{client, POLLIN, 0}, {server, POLLIN, 0}}};
  if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    std::array<char, 64 * 1024> chunk{};
    while (!isStopping) {
      if (poll(ends.data(), ends.size(), PollMilliseconds) <= 0) continue;
      // When both ends are ready the caller goes first; the server's bytes stay in its socket and
      // the next poll reports them again.
      const bool fromClient = ends[0].revents != 0;
      const ssize_t size = recv(fromClient ? client : server, chunk.data(), chunk.size(), 0);
      // An end or error on either side closes both. A server that hangs up without answering
      // therefore never sets `hasLost`.
      if (size <= 0) break;
      if (fromClient) {
        // Once losing, the connection asks no more, so a loss armed later is left for another
        // connection.
        isLosing = isLosing || IsToLose({chunk.data(), static_cast<std::size_t>(size)});
        SendAll(server, chunk.data(), size);
      } else if (isLosing) {
        // Set only when bytes from the server have arrived, so the server has already begun its
        // answer.
        hasLost = true;
      } else {
        SendAll(client, chunk.data(), size);
      }
    }
  }
  close(server);
  close(client);
}

}  // namespace kestrapine
