/*
 * Spells methods for HTTP and builds error answers as JSON.
 */
#include "server/Message.h"

#include "server/Json.h"

namespace kestrapine::server {

const char* NameOf(Method method) {
  // In the order of the enumerators, whose values index it.
  static constexpr const char* Names[] = {"GET", "POST", "PUT", "PATCH", "DELETE"};
  return Names[static_cast<int>(method)];
}

Response Response::Error(Status status, const std::string& message) {
  // Invalid UTF-8 in the message is replaced, where dump would otherwise throw.
  return {status, Json{{"error", message}}.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

}  // namespace kestrapine::server
