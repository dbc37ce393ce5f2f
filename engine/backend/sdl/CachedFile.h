#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct SDL_RWops;

namespace Engine {

// A file read through a few blocks kept in memory, shared by every reader of it. The font
// engine reads a glyph at a time, each read a seek and a read of the system's through a
// plain file (tens of thousands for the main menu's first frame); here most come from a block
// read before. At most kBlocks blocks are kept, the one used longest ago making way.
class CachedFile {
 public:
  static constexpr std::size_t kBlockSize = 16 * 1024;
  static constexpr std::size_t kBlocks = 8;

  // Empty (Size() 0) when the file cannot be opened.
  explicit CachedFile(const std::string& file);
  ~CachedFile();
  CachedFile(const CachedFile&) = delete;
  CachedFile& operator=(const CachedFile&) = delete;

  std::uint64_t Size() const { return size_; }
  // Up to `bytes` from `offset`; how many were read (fewer at the end or on a read error).
  std::size_t Read(std::uint64_t offset, void* into, std::size_t bytes);
  // A reader of its own position over the file, for the SDL libraries; it must not outlive
  // the file. Closing it leaves the file open.
  SDL_RWops* NewReader();

 private:
  struct Block {
    std::uint64_t index = 0;
    std::size_t length = 0;
    long last_used = 0;
    std::unique_ptr<std::uint8_t[]> bytes;
  };
  const Block* Fetch(std::uint64_t index);

  std::FILE* file_ = nullptr;
  std::uint64_t size_ = 0;
  std::vector<Block> blocks_;
  long uses_ = 0;
};

}  // namespace Engine
