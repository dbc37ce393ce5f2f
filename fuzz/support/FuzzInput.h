#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

// What the targets share: the input as text, a quiet log, and a scratch assets folder for the
// parsers that read their files themselves.
namespace Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Log lines would swamp the fuzzer's own output and slow every run down.
void MuteLog();

// A folder of this process, made on first use and removed at exit, set as the resources root
// (again after each Runtime, whose start forgets the root).
const std::filesystem::path& UseScratchAssets();
// Writes `bytes` to `relative` under the scratch folder, making its folders.
std::filesystem::path WriteAsset(std::string_view relative, std::string_view bytes);

}  // namespace Fuzz
