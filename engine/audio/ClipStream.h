#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/ClipReader.h"

namespace Engine {

// A long clip played from its compressed file: a small decoded window that moves along as a
// voice reads on, and seeks when the voice jumps (a loop, a new position). Where the file gives
// less audio than its header declared, or is damaged (logged once, naming it), it is silence.
class ClipStream {
 public:
  // None, with one error naming the file, when it cannot be opened as it was before.
  static std::unique_ptr<ClipStream> Open(const std::filesystem::path& file,
                                          const ClipFormat& format);

  // The interleaved samples of `frame` (0 <= frame < the declared frames); valid until the next
  // call.
  const float* Frame(std::int64_t frame);

  static constexpr long kWindowFrames = 4096;

 private:
  ClipStream(std::unique_ptr<ClipReader> reader, std::filesystem::path file);
  // Decodes the window starting at `from`.
  void Fill(std::int64_t from);
  void Fail(const char* why);

  std::unique_ptr<ClipReader> reader_;
  std::filesystem::path file_;
  int channels_;
  std::int64_t frames_;
  std::vector<float> window_;
  std::int64_t start_ = 0;
  std::int64_t count_ = 0;
  std::int64_t read_at_ = 0;  // where the reader is
  bool damaged_ = false;
};

}  // namespace Engine
