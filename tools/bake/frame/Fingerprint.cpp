/*
 * Chains SHA-256 digests: each addition hashes the hex so far followed by the new bytes, so order
 * counts, and adding ab then c differs from adding a then bc.
 */
#include "bake/frame/Fingerprint.h"

#include <array>

#include <fmt/format.h>
#include <openssl/sha.h>

#include "bake/frame/Disk.h"

namespace kestrapine::bake {

Fingerprint& Fingerprint::Add(std::string_view bytes) {
  hex += bytes;
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(hex.data()), hex.size(), digest.data());
  hex = fmt::format("{:02x}", fmt::join(digest, ""));
  return *this;
}

Fingerprint& Fingerprint::AddFiles(const std::filesystem::path& path) {
  if (!std::filesystem::is_directory(path)) return Add(ReadFile(path));
  // Names are relative, so moving the whole folder changes nothing, while renaming a file within
  // it does.
  for (const auto& file : FilesUnder(path)) Add(file.lexically_relative(path).string()).Add(ReadFile(file));
  return *this;
}

}  // namespace kestrapine::bake
