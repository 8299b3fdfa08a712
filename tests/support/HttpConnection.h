#pragma once

#include <string>
#include <string_view>

namespace kestrapine {

struct HttpAnswer {
  /// 0 when the connection ended without an answer.
  int status = 0;
  std::string header;
  std::string body;
};

/// A blocking connection to a loopback port. It sends whatever it is given, however malformed.
class HttpConnection {
 public:
  /// From a loopback address of its own, the server sees another caller, as it would another machine.
  explicit HttpConnection(int port, const char* from = "127.0.0.1");
  HttpConnection(const HttpConnection&) = delete;
  ~HttpConnection();

  void Write(std::string_view bytes);
  /// Tells the other side that nothing more is coming, so that it does not wait for the rest.
  void EndWriting();
  HttpAnswer Read();

  /// `fields` are further header lines, each with its line end.
  static std::string Format(std::string_view method, std::string_view target, std::string_view body = "",
                            std::string_view fields = "");

 private:
  bool ReadMore();

  int socket;
  std::string unread;
};

}  // namespace kestrapine
