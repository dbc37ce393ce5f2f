#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TOLM {

// Strings and numbers encrypted with AES-256 (ECB, PKCS#7) and carried as Base64 text. The same
// input always gives the same output. The key is configuration: the project setting
// `encryption_key` unless one is given. Failures (wrong key, damaged text, use after Dispose)
// raise std::runtime_error.
class EncryptionTool {
 public:
  // Raises ArgumentError unless the key is 32 ASCII characters.
  EncryptionTool();
  explicit EncryptionTool(std::string key);

  std::string EncryptString(std::string_view text) const;
  std::string DecryptString(std::string_view base64) const;
  // The value's 4 little-endian bytes (IEEE single precision for floats) as Base64 text,
  // encrypted as a string.
  std::string EncryptInt(std::int32_t value) const;
  std::int32_t DecryptInt(std::string_view base64) const;
  std::string EncryptFloat(float value) const;
  float DecryptFloat(std::string_view base64) const;

  // Forgets the key; later calls fail.
  void Dispose();

 private:
  const std::string& Key() const;
  std::string EncryptWord(std::uint32_t word) const;
  std::uint32_t DecryptWord(std::string_view base64) const;

  std::optional<std::string> key_;
};

}  // namespace TOLM
