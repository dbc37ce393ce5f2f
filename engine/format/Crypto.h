#pragma once
#include <string>
#include <string_view>

#include "engine/format/Result.h"

// Digests, ciphers and Base64 through OpenSSL EVP. Bytes travel in std::string / string_view:
// they hold any byte values and text needs no conversion (text is hashed as its UTF-8 bytes).
namespace Engine::Crypto {

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

// AES-256 in ECB mode with PKCS#7 padding: the same input always gives the same output.
// The key is exactly 32 bytes, supplied by the caller's configuration.
Result<std::string> Aes256EcbEncrypt(std::string_view key, std::string_view plain);
// Fails on a wrong key size, a damaged length or bad padding (usually a wrong key).
Result<std::string> Aes256EcbDecrypt(std::string_view key, std::string_view cipher);

// Standard alphabet with "=" padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// White space anywhere is skipped; anything else outside the alphabet fails.
Result<std::string> Base64Decode(std::string_view text);

}  // namespace Engine::Crypto
