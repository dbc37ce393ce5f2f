/*
 * Wraps OpenSSL calls for hashing, AES and Base64. Both AES functions share Aes256Ecb, and
 * Base64Decode first lets CompactBase64 check and squeeze the text, so that errors can name a
 * position. Output buffers are made large enough in advance, then cut to the length OpenSSL
 * reports. AES and decoding failures come back in a Result, while Md5Hex logs and returns an empty
 * string.
 */
#include "engine/format/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "engine/format/Ascii.h"
#include "engine/log/Log.h"

namespace Engine::Crypto {
namespace {

constexpr std::size_t kAes256KeySize = 32;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

Result<std::string> Aes256Ecb(std::string_view key, std::string_view input, bool encrypt) {
  if (key.size() != kAes256KeySize)
    return Result<std::string>::Failure("AES-256 needs a 32-byte key, got " +
                                        std::to_string(key.size()));
  // OpenSSL takes and reports these lengths as int; leaving room for one block keeps the output
  // size within int too.
  if (input.size() > INT_MAX - EVP_MAX_BLOCK_LENGTH)
    return Result<std::string>::Failure("AES input too large");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // Padding makes the output longer than the input: 16 plain bytes become 32, 16 from the update
  // and 16 from the final call.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int written = 0;
  int final_written = 0;
  // The chain stops at the first call that fails, including a null context. ECB has no
  // initialisation vector, hence the nullptr, and the final call writes just after the bytes of
  // the update.
  const bool ok = context &&
                  EVP_CipherInit_ex2(context.get(), EVP_aes_256_ecb(), Bytes(key), nullptr,
                                     encrypt ? 1 : 0, nullptr) == 1 &&
                  EVP_CipherUpdate(context.get(), Bytes(output), &written, Bytes(input),
                                   static_cast<int>(input.size())) == 1 &&
                  EVP_CipherFinal_ex(context.get(), Bytes(output) + written, &final_written) == 1;
  if (!ok) {
    // OpenSSL keeps errors in a per-thread queue; left there, they could be blamed on a later
    // call.
    ERR_clear_error();
    return Result<std::string>::Failure(
        encrypt ? "AES encryption failed" : "AES decryption failed: wrong key or damaged data");
  }
  output.resize(static_cast<std::size_t>(written + final_written));
  return Result<std::string>::Success(std::move(output));
}

constexpr bool IsBase64Letter(char c) {
  return Ascii::IsAlpha(c) || Ascii::IsDigit(c) || c == '+' || c == '/';
}

// Returns an error text, empty when `text` is well-formed; fills `compact` without white space.
std::string CompactBase64(std::string_view text, std::string& compact) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (Ascii::IsSpace(c)) continue;
    if (!IsBase64Letter(c) && c != '=') return "Base64: invalid character at " + std::to_string(i);
    // Once a '=' is in, only more '=' may follow: "QQ=Q" fails at 3.
    if (c != '=' && compact.ends_with('='))
      return "Base64: data after padding at " + std::to_string(i);
    compact += c;
  }
  if (compact.size() % 4 != 0)
    return "Base64: length " + std::to_string(compact.size()) + " is not a multiple of 4";
  if (compact.ends_with("===")) return "Base64: too much padding";
  return {};
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1) {
    ERR_clear_error();
    Log::Error("MD5 is not available from OpenSSL");
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) {
    // High four bits first: 0xAF gives 'a', then 'f'.
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0xF];
  }
  return hex;
}

Result<std::string> Aes256EcbEncrypt(std::string_view key, std::string_view plain) {
  return Aes256Ecb(key, plain, true);
}

Result<std::string> Aes256EcbDecrypt(std::string_view key, std::string_view cipher) {
  return Aes256Ecb(key, cipher, false);
}

std::string Base64Encode(std::string_view bytes) {
  // Three bytes become four letters, with a partial group rounded up, and one more byte holds the
  // NUL that EVP_EncodeBlock writes: 1 byte needs 5, and the resize to 4 drops the NUL.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int length = EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

Result<std::string> Base64Decode(std::string_view text) {
  std::string compact;
  if (std::string error = CompactBase64(text, compact); !error.empty())
    return Result<std::string>::Failure(std::move(error));
  std::string bytes(compact.size() / 4 * 3, '\0');
  const int length =
      EVP_DecodeBlock(Bytes(bytes), Bytes(compact), static_cast<int>(compact.size()));
  if (length < 0) return Result<std::string>::Failure("Base64: cannot decode");
  // EVP_DecodeBlock counts padding as zero bytes.
  const std::size_t padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
  // "TQ==" decodes to 3 bytes, of which 2 stand for padding, so 1 remains.
  bytes.resize(static_cast<std::size_t>(length) - padding);
  return Result<std::string>::Success(std::move(bytes));
}

}  // namespace Engine::Crypto
