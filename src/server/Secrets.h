#pragma once

#include <string>
#include <string_view>

namespace kestrapine::server {

std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

/// Twice as many hexadecimal digits as bytes, from the system's secure generator.
std::string RandomHex(std::size_t bytes);

/// A quick hash, for secrets that are too long to guess.
std::string Digest(std::string_view secret);

/// A salted scrypt hash that names its own cost, so that the cost can rise later.
std::string HashPassword(std::string_view password);
bool MatchesPassword(std::string_view password, const std::string& hash);

}  // namespace kestrapine::server
