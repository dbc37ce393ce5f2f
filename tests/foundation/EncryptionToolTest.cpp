/*
 * Pins the tool that encrypts strings, ints and floats to AES-256 in ECB mode with Base64 output,
 * first against fixed reference values and then by round trips. The key comes from the constructor
 * argument or, without one, from a settings record that has to be written beforehand. Numbers
 * travel as the Base64 text of their bytes through the same string path. Failures are thrown to
 * the caller: ArgumentError for a key, runtime_error for bad text or a disposed tool.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/ArgumentError.h"
#include "foundation/EncryptionTool.h"
#include "tests/foundation/SettingsRecords.h"
#include "tests/support/Harness.h"

namespace TOLM {
namespace {

// Both test keys are 32 bytes long, the length AES-256 requires.
constexpr const char* kKey = "KQ7>wz!Rb.N4u^Lp#3Xe(Hd8_Gy2&Tc]";
constexpr const char* kOtherKey = "0123456789abcdef0123456789ABCDEF";

class EncryptionToolTest : public ::testing::Test {
 protected:
  Testing::Harness harness;
  SettingsRecords records{harness.DataDir()};
};

TEST_F(EncryptionToolTest, MatchesStandardAesEcbWithPkcs7AndBase64) {
  // Reference values from an independent AES-256-ECB implementation.
  const EncryptionTool tool(kKey);
  EXPECT_EQ(tool.EncryptString("hello"), "j0ValnLHpxb1dHZFAuBOCA==");
  EXPECT_EQ(tool.EncryptInt(1), "invde+5iNz8qZ0SpQj4X4g==") << "4 little-endian bytes in Base64";
}

TEST_F(EncryptionToolTest, RoundTripsWithTheKeyFromTheSettings) {
  records.Write("ProjectSettings", nlohmann::json{{"encryption_key", kOtherKey}}.dump());
  const EncryptionTool tool;
  EXPECT_EQ(tool.EncryptString("hello"), EncryptionTool(kOtherKey).EncryptString("hello"));
  EXPECT_NE(tool.EncryptString("hello"), EncryptionTool(kKey).EncryptString("hello"));
  // The texts cover an empty string, multi-byte characters and a length that spans several 16-byte
  // blocks: 100 bytes are padded to 112.
  for (const std::string& text :
       std::vector<std::string>{"", "hello", "Привет, Флумо!", std::string(100, 'x')})
    EXPECT_EQ(tool.DecryptString(tool.EncryptString(text)), text);
  for (const int value : {0, -1, 123456, INT_MIN, INT_MAX})
    EXPECT_EQ(tool.DecryptInt(tool.EncryptInt(value)), value);
  for (const float value : {0.1f, -2.5f, 3.4e38f})
    EXPECT_EQ(tool.DecryptFloat(tool.EncryptFloat(value)), value);
  // NaN is unequal to itself, so it cannot go through the equality loop above.
  EXPECT_TRUE(std::isnan(tool.DecryptFloat(tool.EncryptFloat(NAN))));
  EXPECT_EQ(tool.EncryptInt(42), tool.EncryptInt(42)) << "no random initialisation vector";
}

TEST_F(EncryptionToolTest, RefusesAMissingOrMalformedKey) {
  EXPECT_THROW(EncryptionTool{}, ArgumentError) << "the settings record has no key";
  // The third key is one byte too long. The last has 19 characters but 35 bytes in UTF-8.
  for (const char* key : {"", "short", "KQ7>wz!Rb.N4u^Lp#3Xe(Hd8_Gy2&Tc]!", "ключ-ключ-ключ-ключ"})
    EXPECT_THROW(EncryptionTool{key}, ArgumentError) << key;
}

TEST_F(EncryptionToolTest, BadInputRaisesToTheCaller) {
  const EncryptionTool tool(kKey);
  const std::string cipher = tool.EncryptString("a secret of some length");
  EXPECT_THROW(EncryptionTool(kOtherKey).DecryptString(cipher), std::runtime_error);
  EXPECT_THROW(tool.DecryptString("%%% not base64"), std::runtime_error);
  EXPECT_THROW(tool.DecryptString("AAAA"), std::runtime_error) << "not a whole block";
  // This text is valid Base64, so decrypting and decoding both succeed and only the length check
  // can refuse it. "plain" below already fails as Base64.
  EXPECT_THROW(tool.DecryptInt(tool.EncryptString("AQAAAAA=")), std::runtime_error)
      << "five bytes are no int";
  EXPECT_THROW(tool.DecryptInt(tool.EncryptString("plain")), std::runtime_error);
}

TEST_F(EncryptionToolTest, DisposedToolFails) {
  EncryptionTool tool(kKey);
  // The cipher text is made before Dispose, so the later failure to decrypt it can only come from
  // the disposal.
  const std::string cipher = tool.EncryptString("x");
  tool.Dispose();
  EXPECT_THROW(tool.EncryptString("x"), std::runtime_error);
  EXPECT_THROW(tool.DecryptString(cipher), std::runtime_error);
}

}  // namespace
}  // namespace TOLM
