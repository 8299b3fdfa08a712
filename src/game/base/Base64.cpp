/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, checking the text itself
 * before it is decoded.
 */
#include "game/base/Base64.h"

#include <cctype>

#include <openssl/evp.h>

namespace kestrapine {

namespace {

constexpr std::size_t GroupBytes = 3;
constexpr std::size_t GroupLetters = 4;
constexpr std::size_t MaxPadding = 2;
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  // Rounds up to whole groups: 5 bytes make 2 groups and so 8 letters. The library also writes a
  // closing zero, which falls on the string's own terminator.
  std::string text((bytes.size() + GroupBytes - 1) / GroupBytes * GroupLetters, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                  reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
  std::string letters(text);
  std::erase_if(letters, [](unsigned char letter) { return std::isspace(letter); });

  // The library takes "=" for a letter wherever it stands, and counts the padding as bytes.
  const std::size_t unpadded = std::min(letters.find_first_not_of(Alphabet), letters.size());
  const std::size_t padding = letters.size() - unpadded;
  if (letters.size() % GroupLetters != 0 || padding > MaxPadding ||
      letters.find_first_not_of('=', unpadded) != letters.npos) {
    return std::nullopt;
  }

  std::string bytes(letters.size() / GroupLetters * GroupBytes, '\0');
  EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                  reinterpret_cast<const unsigned char*>(letters.data()), letters.size());
  // Drops the bytes that stand for padding: "TWE=" decodes to 3 bytes, of which 2 remain.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace kestrapine
