/*
 * Serves reads of one file from a small set of cached blocks and offers it as SDL streams. Each
 * stream holds just a pointer to the file and its own position, so several can read in turn while
 * sharing the blocks and the one file handle. A read goes from the stream to Read, which splits it
 * at block borders and has Fetch find or load each block. Nothing here locks, so the readers of a
 * file must not run at the same time.
 */
#include "engine/backend/sdl/CachedFile.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>

namespace Engine {
namespace {

struct Reader {
  CachedFile* file;
  std::uint64_t position;
};

Reader& ReaderOf(SDL_RWops* ops) {
  return *static_cast<Reader*>(ops->hidden.unknown.data1);
}

Sint64 RwSize(SDL_RWops* ops) {
  return static_cast<Sint64>(ReaderOf(ops).file->Size());
}

Sint64 RwSeek(SDL_RWops* ops, Sint64 offset, int whence) {
  Reader& reader = ReaderOf(ops);
  const Sint64 size = static_cast<Sint64>(reader.file->Size());
  const Sint64 from = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(reader.position)
                                              : size;
  if (whence != RW_SEEK_SET && whence != RW_SEEK_CUR && whence != RW_SEEK_END)
    return SDL_SetError("Unknown seek origin");
  // Comparing with the room left avoids an overflowing sum. In a 100-byte file at position 40, an
  // offset of 60 lands on the end and passes; 61 is refused.
  if ((offset < 0 && from + offset < 0) || (offset > 0 && offset > size - from))
    return SDL_SetError("Seek outside the file");
  reader.position = static_cast<std::uint64_t>(from + offset);
  return static_cast<Sint64>(reader.position);
}

size_t RwRead(SDL_RWops* ops, void* into, size_t size, size_t count) {
  if (size == 0 || count == 0) return 0;
  Reader& reader = ReaderOf(ops);
  const size_t wanted = count > SIZE_MAX / size ? SIZE_MAX / size * size : size * count;
  const size_t read = reader.file->Read(reader.position, into, wanted);
  reader.position += read;
  // Whole items are counted, but the position moves by bytes: with size 4 and 10 bytes left, this
  // returns 2 and the position is at the end.
  return read / size;
}

size_t RwWrite(SDL_RWops*, const void*, size_t, size_t) {
  SDL_SetError("The file is read only");
  return 0;
}

int RwClose(SDL_RWops* ops) {
  delete &ReaderOf(ops);
  SDL_FreeRW(ops);
  return 0;
}

}  // namespace

CachedFile::CachedFile(const std::string& file) : file_(std::fopen(file.c_str(), "rb")) {
  if (!file_) return;
  if (std::fseek(file_, 0, SEEK_END) == 0) {
    const long end = std::ftell(file_);
    size_ = end > 0 ? static_cast<std::uint64_t>(end) : 0;
  }
}

CachedFile::~CachedFile() {
  if (file_) std::fclose(file_);
}

// The pointer holds only until the next Fetch, which may refill that block or move the vector's
// storage.
const CachedFile::Block* CachedFile::Fetch(std::uint64_t index) {
  ++uses_;
  for (Block& block : blocks_)
    if (block.index == index) {
      block.last_used = uses_;
      return &block;
    }
  Block* block = nullptr;
  if (blocks_.size() < kBlocks) {
    block = &blocks_.emplace_back();
    block->bytes = std::make_unique<std::uint8_t[]>(kBlockSize);
  } else {
    block = &*std::min_element(blocks_.begin(), blocks_.end(), [](const Block& a, const Block& b) {
      return a.last_used < b.last_used;
    });
  }
  block->index = index;
  block->last_used = uses_;
  const bool placed = std::fseek(file_, static_cast<long>(index * kBlockSize), SEEK_SET) == 0;
  // After a failed seek the length is 0, so Read stops instead of copying the block's former
  // bytes.
  block->length = placed ? std::fread(block->bytes.get(), 1, kBlockSize, file_) : 0;
  return block;
}

std::size_t CachedFile::Read(std::uint64_t offset, void* into, std::size_t bytes) {
  if (!file_ || offset >= size_) return 0;
  bytes = static_cast<std::size_t>(std::min<std::uint64_t>(bytes, size_ - offset));
  std::size_t done = 0;
  // Ten bytes from offset 16380 take 4 from block 0, then 6 from the start of block 1.
  while (done < bytes) {
    const std::uint64_t at = offset + done;
    const Block* block = Fetch(at / kBlockSize);
    const std::size_t within = static_cast<std::size_t>(at % kBlockSize);
    if (within >= block->length) break;
    const std::size_t n = std::min(bytes - done, block->length - within);
    std::memcpy(static_cast<std::uint8_t*>(into) + done, block->bytes.get() + within, n);
    done += n;
  }
  return done;
}

SDL_RWops* CachedFile::NewReader() {
  SDL_RWops* ops = SDL_AllocRW();
  if (!ops) return nullptr;
  ops->size = &RwSize;
  ops->seek = &RwSeek;
  ops->read = &RwRead;
  ops->write = &RwWrite;
  ops->close = &RwClose;
  ops->type = SDL_RWOPS_UNKNOWN;
  ops->hidden.unknown.data1 = new Reader{this, 0};
  return ops;
}

}  // namespace Engine
