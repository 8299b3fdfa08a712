/*
 * Wraps OpenSSL for hashing, random numbers and Base64, with bytes and text both held in strings.
 * HashPassword and MatchesPassword share Scrypt, whose result carries its own cost and salt, so a
 * password is checked by hashing it again with the stored values. Failures in OpenSSL that are
 * detected here are thrown as runtime errors, not as a Refusal.
 */
#include "server/Secrets.h"

#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace kestrapine::server {
namespace {

constexpr std::uint64_t ScryptCost = 1 << 15;
constexpr std::uint64_t ScryptBlockSize = 8;
// Scrypt needs about 128 * 32768 * 8 bytes, or 32 MiB, so the cost could grow fourfold within this
// limit.
constexpr std::uint64_t ScryptMemoryLimit = 256 << 20;
constexpr std::size_t SaltBytes = 16;
constexpr std::size_t HashBytes = 32;

unsigned char* Writable(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* Readable(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string Scrypt(std::string_view password, std::string_view salt, std::uint64_t cost) {
  std::string hash(HashBytes, '\0');
  if (!EVP_PBE_scrypt(password.data(), password.size(), Readable(salt), salt.size(), cost, ScryptBlockSize, 1,
                      ScryptMemoryLimit, Writable(hash), hash.size())) {
    throw std::runtime_error("scrypt failed");
  }
  // Stored hashes keep matching when ScryptCost changes, but not when the block size or the hash
  // length does, as these are not written down. The salt must hold no space.
  return fmt::format("scrypt {} {} {}", cost, salt, ToHex(hash));
}

}  // namespace

std::string ToHex(std::string_view bytes) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string text;
  // The byte is unsigned, so that the shift gives 0 to 15: 0xAF becomes "af".
  for (unsigned char byte : bytes) text += {Digits[byte >> 4], Digits[byte & 15]};
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // One more than the text needs, for the zero that EVP_EncodeBlock adds: 5 bytes take 9 here and
  // end as 8 characters.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Writable(text), Readable(bytes), bytes.size()));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int length = EVP_DecodeBlock(Writable(bytes), Readable(text), text.size());
  // EVP_DecodeBlock counts padding as zero bytes: "TQ==" gives 3, of which 1 is kept. Its -1 for
  // bad input is below any padding and throws.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
  if (length < padding) throw std::runtime_error("not Base64");
  bytes.resize(length - padding);
  return bytes;
}

std::string RandomHex(std::size_t bytes) {
  std::string random(bytes, '\0');
  if (RAND_bytes(Writable(random), bytes) != 1) throw std::runtime_error("no random numbers");
  return ToHex(random);
}

std::string Digest(std::string_view secret) {
  std::string hash(SHA256_DIGEST_LENGTH, '\0');
  SHA256(Readable(secret), secret.size(), Writable(hash));
  return ToHex(hash);
}

std::string HashPassword(std::string_view password) {
  return Scrypt(password, RandomHex(SaltBytes), ScryptCost);
}

bool MatchesPassword(std::string_view password, const std::string& hash) {
  std::string scheme, salt;
  std::uint64_t cost = 0;
  std::istringstream(hash) >> scheme >> cost >> salt;
  const std::string tried = Scrypt(password, salt, cost);
  // Takes the same time wherever the texts differ. The sizes must match first, since it reads that
  // many bytes of both.
  return tried.size() == hash.size() && CRYPTO_memcmp(tried.data(), hash.data(), hash.size()) == 0;
}

}  // namespace kestrapine::server
