/*
 * Checks Cipher against the openssl command and Base64 against short hand-written texts. The
 * script in Reference hashes the pass phrase, stretches the hash to 48 bytes and splits those into
 * key and initialisation vector, so both directions are compared with an independent result. The
 * remaining tests hand in damaged input and expect a refusal.
 */
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "game/base/Base64.h"
#include "game/player/Cipher.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace kestrapine {

namespace {

/// Enciphers the file $2 with the pass phrase $1, using nothing of ours.
constexpr const char* Reference = R"(set -e
digest=$(printf %s "$1" | openssl dgst -sha256 -r | cut -c1-64)
stream=$(openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt hexpass:$digest \
  -kdfopt hexsalt:6B1FD43792AE05C8 -kdfopt iter:1000 PBKDF2 | tr -d ':\n')
openssl enc -aes-256-cbc -K $(echo $stream | cut -c1-64) -iv $(echo $stream | cut -c65-96) -in "$2" |
  openssl base64 -A | tr -d '\n'
echo)";

TEST(Cipher, AgreesWithTheOpensslCommand) {
  const TempFolder folder;
  // Padding adds a whole block when the text already fills its last one: the empty text becomes 16
  // bytes, the 16-byte text 32.
  const std::pair<std::string, std::string> cases[] = {{"", "pebble"},
                                                       {"exactly 16 bytes", ""},
                                                       {R"({"userName":"Über 한글"})", "pässword"},
                                                       {std::string(5000, 'x'), "pebble"}};
  for (const auto& [text, password] : cases) {
    Files::Write(folder / "plain", text);
    const ChildProcess::Outcome openssl =
        ChildProcess::Run({"sh", "-c", Reference, "sh", password, folder / "plain"});
    ASSERT_EQ(openssl.exitCode, 0) << openssl.errors;
    EXPECT_EQ(Cipher::Encrypt(text, password) + "\n", openssl.output);
    // The script's final echo leaves a line break at the end, which Decrypt has to accept.
    EXPECT_EQ(*Cipher::Decrypt(openssl.output, password), text);
  }
}

TEST(Cipher, RefusesDamageAndAnotherPassPhrase) {
  const std::string text = Cipher::Encrypt("a save of more than one block", "pebble");
  EXPECT_FALSE(Cipher::Decrypt(text, "gravel"));
  // The 29 characters give 32 bytes, or 44 in Base64. The first 24 hold 18 bytes, which is no
  // whole number of blocks, and 43 is no whole number of groups of four.
  for (const std::string& damaged :
       {std::string(), text.substr(0, 24), text.substr(1), "*" + text.substr(1)}) {
    EXPECT_FALSE(Cipher::Decrypt(damaged, "pebble")) << damaged;
  }
}

TEST(Base64, TakesPaddingOnlyAtTheEnd) {
  EXPECT_EQ(Base64::Decode("YQ=="), "a");
  EXPECT_EQ(Base64::Decode("YW\nI="), "ab");
  EXPECT_EQ(Base64::Decode(""), "");
  for (const char* text : {"YQ", "Y===", "====", "YQ==YQ==", "Y=Q=", "YQ-_"})
    EXPECT_FALSE(Base64::Decode(text)) << text;
}

}  // namespace

}  // namespace kestrapine
