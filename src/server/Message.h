#pragma once

#include <string>

namespace kestrapine::server {

enum class Method { Get, Post, Put, Patch, Delete };

enum class Status {
  Ok = 200,
  Malformed = 400,
  SignedOut = 401,
  Forbidden = 403,
  NotFound = 404,
  /// Taken, or too late.
  Conflict = 409,
  TooLarge = 413,
  Throttled = 429,
  Fault = 500,
};

/// As HTTP spells it.
const char* NameOf(Method method);

struct Request {
  Method method = Method::Get;
  /// The path and query string, percent-encoded.
  std::string target;
  std::string body;
  /// The bearer token; empty when there is none.
  std::string token;
  /// The caller's address, which guesses are counted against.
  std::string client;
  /// Given by a caller that may send the same request again without having heard back. A repeat under the
  /// same key is answered as the first one was, and changes nothing.
  std::string idempotencyKey;
};

struct Response {
  Status status = Status::Ok;
  std::string body = "{}";
  std::string contentType = "application/json";

  static Response Error(Status status, const std::string& message);
};

}  // namespace kestrapine::server
