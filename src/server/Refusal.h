#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "server/Message.h"

namespace kestrapine::server {

/// Ends a request with an error for its caller. The transaction it passes through is rolled back.
struct Refusal : std::runtime_error {
  Refusal(Status status, std::string_view message) : runtime_error(std::string(message)), status(status) {}

  Status status;
};

inline void Require(bool condition, Status otherwise, std::string_view message) {
  if (!condition) throw Refusal(otherwise, message);
}

}  // namespace kestrapine::server
