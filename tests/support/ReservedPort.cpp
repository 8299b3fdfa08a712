/*
 * Binds a socket to a loopback port that the system picks and holds it without listening, so that
 * connections are refused.
 */
#include "tests/support/ReservedPort.h"

#include <cerrno>
#include <system_error>

#include <netinet/in.h>
#include <unistd.h>

namespace kestrapine {

ReservedPort::ReservedPort() : holder(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto* name = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  const int shared = 1;
  // On Linux, SO_REUSEADDR lets a server bind the same port while this socket holds it, provided
  // that the server sets the option too and that this socket never listens.
  if (setsockopt(holder, SOL_SOCKET, SO_REUSEADDR, &shared, sizeof shared) != 0 ||
      bind(holder, name, size) != 0 || getsockname(holder, name, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "Cannot reserve a port");
  }
  number = ntohs(address.sin_port);
}

ReservedPort::~ReservedPort() {
  close(holder);
}

}  // namespace kestrapine
