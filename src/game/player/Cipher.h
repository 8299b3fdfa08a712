#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace kestrapine {

/// The cipher of exported saves: AES-256-CBC in Base64. Every copy of the game must read what another
/// wrote, so none of its parameters may change. It hides a text but does not prove it genuine.
struct Cipher {
  static std::string Encrypt(std::string_view plainText, std::string_view password);
  /// Fails for damaged text and, nearly always, for a wrong password.
  static Result<std::string> Decrypt(std::string_view encryptedText, std::string_view password);
};

}  // namespace kestrapine
