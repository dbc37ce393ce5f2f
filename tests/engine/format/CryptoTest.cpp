/*
 * Checks the MD5, AES-256-ECB and Base64 helpers against known values, round trips and bad input.
 * Binary test data is written as hex and turned into bytes by FromHex. AES and Base64 decoding
 * give a result that holds either the bytes or an error text, so the tests check it before they
 * read the value, except where failure is not expected.
 */
#include "engine/format/Crypto.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

// Reads two digits at a time, so a single digit left at the end is ignored. std::stoi throws if a
// pair does not start with a hex digit.
std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return bytes;
}

TEST(CryptoTest, Md5KnownDigests) {
  const struct {
    const char* text;
    const char* digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {"Привет", "8a669e9418750c81ab90ae159a8ec410"},
  };
  for (const auto& c : cases) EXPECT_EQ(Crypto::Md5Hex(c.text), c.digest) << c.text;
  // The explicit length keeps the zero byte and the b behind it; a plain C string would end after
  // the a.
  EXPECT_EQ(Crypto::Md5Hex(std::string("a\0b", 3)), "70350f6027bce3713f6b76473084309b");
}

// Key and blocks of the ECB-AES256 example in NIST SP 800-38A, F.1.5.
const std::string kNistKey =
    FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
// Four blocks of 16 bytes, so the padded result in the test below has 64 + 16 = 80 bytes.
const std::string kNistPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const std::string kNistCipher = FromHex(
    "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
    "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7");

TEST(CryptoTest, AesMatchesTheNistVectorAndPadsAFullBlock) {
  const auto cipher = Crypto::Aes256EcbEncrypt(kNistKey, kNistPlain);
  ASSERT_TRUE(cipher) << cipher.Error();
  ASSERT_EQ(cipher->size(), kNistPlain.size() + 16);
  EXPECT_EQ(cipher->substr(0, kNistCipher.size()), kNistCipher);
  // Whole-block input gets a block of sixteen 0x10 bytes, which is also all an empty input gets.
  const auto empty = Crypto::Aes256EcbEncrypt(kNistKey, "");
  ASSERT_TRUE(empty);
  // ECB encrypts each block on its own, so the same padding block under the same key gives the
  // same 16 bytes wherever it stands.
  EXPECT_EQ(cipher->substr(kNistCipher.size()), *empty);
  EXPECT_EQ(*empty, FromHex("4c45dfb3b3b484ec35b0512dc8c1c4d6"));
}

TEST(CryptoTest, AesRoundTripsEveryLength) {
  const std::string key = "0123456789abcdefghijklmnopqrstuv";
  const std::string text = "Привет, мир! The same input always gives the same output.....";
  // The lengths lie on both sides of the block borders: 15 bytes pad to 16, but 16 pad to 32.
  // Cutting at 15 also splits a two-byte Cyrillic letter, which must not matter, as the cipher
  // works on bytes.
  for (const std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 60u}) {
    const std::string plain = text.substr(0, length);
    const auto cipher = Crypto::Aes256EcbEncrypt(key, plain);
    ASSERT_TRUE(cipher) << length;
    EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16);
    EXPECT_EQ(*Crypto::Aes256EcbEncrypt(key, plain), *cipher) << "no random IV";
    const auto decrypted = Crypto::Aes256EcbDecrypt(key, *cipher);
    ASSERT_TRUE(decrypted) << decrypted.Error();
    EXPECT_EQ(*decrypted, plain);
  }
}

TEST(CryptoTest, AesReportsBadKeysAndDamagedData) {
  const std::string cipher = *Crypto::Aes256EcbEncrypt(kNistKey, "secret value");
  const std::string wrong_key = "0123456789abcdefghijklmnopqrstuv";
  // The "no padding block" case decrypts to the first plain block of the vector. It ends in 0x2a,
  // which is 42 and so no valid padding length, as these run from 1 to 16.
  const struct {
    const char* what;
    std::string key;
    std::string data;
  } cases[] = {
      {"wrong key", wrong_key, cipher},
      {"cut short", kNistKey, cipher.substr(0, 15)},
      {"no padding block", kNistKey, kNistCipher.substr(0, 16)},
      {"short key", kNistKey.substr(0, 31), cipher},
      {"long key", kNistKey + "x", cipher},
  };
  for (const auto& c : cases) {
    const auto result = Crypto::Aes256EcbDecrypt(c.key, c.data);
    EXPECT_FALSE(result) << c.what;
    EXPECT_FALSE(result.Error().empty()) << c.what;
  }
  const auto short_key = Crypto::Aes256EcbEncrypt("short", "x");
  ASSERT_FALSE(short_key);
  EXPECT_EQ(short_key.Error(), "AES-256 needs a 32-byte key, got 5");
}

// Three bytes make four characters; one byte left over ends in "==" and two in "=". The last case
// reaches both ends of the alphabet: 00 ff fe splits into the six-bit values 0, 15, 63 and 62,
// written "AP/+".
TEST(CryptoTest, Base64RoundTripsTheStandardVectors) {
  const struct {
    std::string bytes;
    const char* text;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\0\xff\xfe", 3), "AP/+"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Crypto::Base64Encode(c.bytes), c.text);
    const auto decoded = Crypto::Base64Decode(c.text);
    ASSERT_TRUE(decoded) << c.text << ": " << decoded.Error();
    EXPECT_EQ(*decoded, c.bytes) << c.text;
  }
  // Spaces and line breaks are skipped wherever they stand, so wrapped text decodes too.
  EXPECT_EQ(*Crypto::Base64Decode(" Zm9v\r\nYmFy\n"), "foobar");
}

// Positions count from zero. The "-" and "_" of the URL alphabet are refused. The last text is
// five bytes long, yet its error names the character at 2, so a bad character is reported ahead of
// a bad length.
TEST(CryptoTest, Base64ReportsBadInput) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"Zm9", "Base64: length 3 is not a multiple of 4"},
      {"Zm9v!A==", "Base64: invalid character at 4"},
      {"Zm9v-_==", "Base64: invalid character at 4"},
      {"Zm=v", "Base64: data after padding at 3"},
      {"Zg==Zg==", "Base64: data after padding at 4"},
      {"Z===", "Base64: too much padding"},
      {"====", "Base64: too much padding"},
      {"Zg\xc3\xa9=", "Base64: invalid character at 2"},
  };
  for (const auto& c : cases) {
    const auto result = Crypto::Base64Decode(c.text);
    EXPECT_FALSE(result) << c.text;
    EXPECT_EQ(result.Error(), c.error) << c.text;
  }
}

}  // namespace
}  // namespace Engine
