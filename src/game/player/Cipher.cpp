/*
 * Encrypts and decrypts text with a key and an initialisation vector that both come from the
 * password. Encrypting runs the cipher and then encodes to Base64; decrypting takes the same steps
 * backwards. Both directions share one routine, so they cannot drift apart in key, mode or
 * padding.
 */
#include "game/player/Cipher.h"

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include "game/base/Base64.h"

namespace kestrapine {

namespace {

// The salt, the iteration count and the sizes below all shape the derived bytes. A change to one
// of them makes existing exports unreadable.
constexpr std::array<unsigned char, 8> Salt{0x6B, 0x1F, 0xD4, 0x37, 0x92, 0xAE, 0x05, 0xC8};
constexpr int Iterations = 1000;
constexpr std::size_t KeyBytes = 32;
constexpr std::size_t BlockBytes = 16;

// The values are those that EVP_CipherInit_ex expects for its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

/// The key, followed by the initialisation vector.
std::array<unsigned char, KeyBytes + BlockBytes> Derive(std::string_view password) {
  // The password is hashed with SHA-256 first, and PBKDF2 then stretches the raw 32-byte digest,
  // not its hex text, into 48 bytes: 32 of key and 16 of vector.
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  std::array<unsigned char, KeyBytes + BlockBytes> derived;
  if (!SHA256(BytesOf(password), password.size(), digest.data()) ||
      !PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(digest.data()), digest.size(), Salt.data(),
                              Salt.size(), Iterations, derived.size(), derived.data())) {
    throw std::runtime_error("Cannot derive the cipher's key");
  }
  return derived;
}

std::optional<std::string> Run(Direction direction, std::string_view input, std::string_view password) {
  const auto derived = Derive(password);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes when encrypting, so 20 bytes become 32 and 32 become 48. One extra
  // block is therefore always enough.
  std::string output(input.size() + BlockBytes, '\0');
  auto* const bytes = reinterpret_cast<unsigned char*>(output.data());
  // Bytes written by the update and by the final step; the final step must continue where the
  // update stopped.
  int body = 0;
  int tail = 0;
  if (!context ||
      !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, derived.data(), derived.data() + KeyBytes,
                         static_cast<int>(direction)) ||
      !EVP_CipherUpdate(context.get(), bytes, &body, BytesOf(input), input.size()) ||
      !EVP_CipherFinal_ex(context.get(), bytes + body, &tail)) {
    return std::nullopt;
  }
  // Cuts off the spare room, which would otherwise leave zero bytes at the end of the text.
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Cipher::Encrypt(std::string_view plainText, std::string_view password) {
  // If OpenSSL fails, value() throws std::bad_optional_access, so no empty or partial export is
  // returned.
  return Base64::Encode(Run(Direction::Encrypt, plainText, password).value());
}

Result<std::string> Cipher::Decrypt(std::string_view encryptedText, std::string_view password) {
  const std::optional<std::string> bytes = Base64::Decode(encryptedText);
  if (!bytes) return Failure{"The text is not Base64"};
  std::optional<std::string> plainText = Run(Direction::Decrypt, *bytes, password);
  // The final step fails when the length is not a whole number of blocks or the padding is
  // malformed, which is how a wrong password usually shows.
  if (!plainText) return Failure{"The text is damaged, or was made with another pass phrase"};
  return *std::move(plainText);
}

}  // namespace kestrapine
