/*
 * Speaks raw HTTP over a blocking loopback socket. Write sends bytes unchecked, and Read collects
 * what arrives in `unread` until one whole answer is there, then takes just that answer out. What
 * came after it stays for the next Read, so several requests can share a connection.
 */
#include "tests/support/HttpConnection.h"

#include <stdexcept>
#include <system_error>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kestrapine {

HttpConnection::HttpConnection(int port, const char* from)
    : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in local{AF_INET, 0, {}};
  if (inet_pton(AF_INET, from, &local.sin_addr) != 1) throw std::invalid_argument("not an address");
  // Binding before connecting fixes the caller's address that the server sees. Port 0 leaves the
  // choice of the local port to the system.
  if (bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
    throw std::system_error(errno, std::generic_category(), "bind");
  }
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw std::system_error(errno, std::generic_category(), "connect");
  }
}

HttpConnection::~HttpConnection() {
  close(socket);
}

void HttpConnection::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed
    // connection into an error instead of a SIGPIPE that would end the test's process.
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(sent);
  }
}

void HttpConnection::EndWriting() {
  // Closes one direction only, so the answer can still be read.
  shutdown(socket, SHUT_WR);
}

// Blocks until a whole answer is there. If the connection ends first, the status is 0.
HttpAnswer HttpConnection::Read() {
  constexpr std::string_view HeaderEnd = "\r\n\r\n", LengthField = "Content-Length: ", Version = "HTTP/1.1 ";
  while (unread.find(HeaderEnd) == unread.npos) {
    if (!ReadMore()) return {};
  }
  const std::string header = unread.substr(0, unread.find(HeaderEnd) + HeaderEnd.size());
  const std::size_t field = header.find(LengthField);
  // The field's name must match to the letter. Without it the body counts as empty, and bytes
  // behind the header are left for the next Read.
  const std::size_t length = field == header.npos ? 0 : std::stoul(header.substr(field + LengthField.size()));
  while (unread.size() < header.size() + length) {
    if (!ReadMore()) return {};
  }
  // In "HTTP/1.1 200 OK" the number starts at character 9, and stoi stops at the space behind it.
  const HttpAnswer answer{std::stoi(header.substr(Version.size())), header,
                          unread.substr(header.size(), length)};
  unread.erase(0, header.size() + length);
  return answer;
}

std::string HttpConnection::Format(std::string_view method, std::string_view target, std::string_view body,
                                   std::string_view fields) {
  // The last line end before the body makes the blank line that closes the header, so `fields`
  // must bring its own line ends.
  return fmt::format("{} {} HTTP/1.1\r\nHost: localhost\r\nContent-Length: {}\r\n{}\r\n{}", method, target,
                     body.size(), fields, body);
}

bool HttpConnection::ReadMore() {
  char bytes[16384];
  const ssize_t count = recv(socket, bytes, sizeof bytes, 0);
  if (count > 0) unread.append(bytes, count);
  return count > 0;
}

}  // namespace kestrapine
