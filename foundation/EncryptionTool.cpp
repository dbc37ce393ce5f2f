/*
 * Encrypts text and 32-bit values to Base64 with AES-256 in ECB mode, and reverses it. Integers
 * and floats pass through one 4-byte form, which then takes the string path. Failures surface as
 * exceptions, and after Dispose the operations that need the key throw.
 */
#include "foundation/EncryptionTool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/compat/StdCompat.h"
#include "engine/format/Crypto.h"
#include "foundation/ArgumentError.h"
#include "foundation/TOLMSettings.h"

namespace TOLM {
namespace {

// AES-256 takes a 256-bit key, which is 32 bytes.
constexpr std::size_t kKeySize = 32;

// Turns a failed Result into an exception, so callers can use the value directly.
template <class T>
T Require(Engine::Result<T> result) {
  if (!result) throw std::runtime_error("EncryptionTool: " + result.Error());
  return std::move(*result);
}

bool IsAsciiKey(std::string_view key) {
  // Accepts 0x20 to 0x7E, so control characters and bytes of multi-byte UTF-8 characters are
  // refused.
  return key.size() == kKeySize &&
         std::all_of(key.begin(), key.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

}  // namespace

EncryptionTool::EncryptionTool() : EncryptionTool(TOLMSettings::settings().encryption_key) {}

EncryptionTool::EncryptionTool(std::string key) {
  if (!IsAsciiKey(key))
    throw ArgumentError("key", "The encryption key must be 32 ASCII characters");
  key_ = std::move(key);
}

const std::string& EncryptionTool::Key() const {
  if (!key_) throw std::runtime_error("EncryptionTool: used after Dispose");
  return *key_;
}

std::string EncryptionTool::EncryptString(std::string_view text) const {
  return Engine::Crypto::Base64Encode(Require(Engine::Crypto::Aes256EcbEncrypt(Key(), text)));
}

std::string EncryptionTool::DecryptString(std::string_view base64) const {
  const std::string cipher = Require(Engine::Crypto::Base64Decode(base64));
  return Require(Engine::Crypto::Aes256EcbDecrypt(Key(), cipher));
}

std::string EncryptionTool::EncryptWord(std::uint32_t word) const {
  // The low byte goes first whatever the machine's byte order: 0x01020304 is stored as 04 03 02
  // 01.
  const char bytes[4] = {static_cast<char>(word & 0xFF), static_cast<char>((word >> 8) & 0xFF),
                         static_cast<char>((word >> 16) & 0xFF),
                         static_cast<char>((word >> 24) & 0xFF)};
  // The bytes become Base64 text before encryption, so DecryptWord has to decode once more after
  // DecryptString.
  return EncryptString(Engine::Crypto::Base64Encode(std::string_view(bytes, 4)));
}

std::uint32_t EncryptionTool::DecryptWord(std::string_view base64) const {
  const std::string bytes = Require(Engine::Crypto::Base64Decode(DecryptString(base64)));
  if (bytes.size() != 4) throw std::runtime_error("EncryptionTool: not a 4-byte value");
  std::uint32_t word = 0;
  // Reads from the highest byte down. The unsigned cast stops a byte such as 0xFF from being
  // sign-extended over the other bits.
  for (int i = 3; i >= 0; --i) word = (word << 8) | static_cast<unsigned char>(bytes[i]);
  return word;
}

std::string EncryptionTool::EncryptInt(std::int32_t value) const {
  return EncryptWord(static_cast<std::uint32_t>(value));
}

std::int32_t EncryptionTool::DecryptInt(std::string_view base64) const {
  return static_cast<std::int32_t>(DecryptWord(base64));
}

std::string EncryptionTool::EncryptFloat(float value) const {
  // The bit pattern is kept rather than a decimal text, so the float comes back without rounding.
  return EncryptWord(Engine::Compat::BitCast<std::uint32_t>(value));
}

float EncryptionTool::DecryptFloat(std::string_view base64) const {
  return Engine::Compat::BitCast<float>(DecryptWord(base64));
}

void EncryptionTool::Dispose() {
  key_.reset();
}

}  // namespace TOLM
