/*
 * Percent-encodes text byte by byte, so a character of several UTF-8 bytes becomes several
 * escapes: "é" gives "%C3%A9", and a space gives "%20".
 */
#include "engine/core/PercentEncoding.h"

#include <cctype>

#include <fmt/format.h>

namespace kestrapine {

std::string PercentEncoded(std::string_view text, std::string_view plain) {
  std::string encoded;
  for (const unsigned char byte : text) {
    const bool isPlain = (byte < 0x80 && std::isalnum(byte)) || plain.find(byte) != plain.npos;
    encoded += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

}  // namespace kestrapine
