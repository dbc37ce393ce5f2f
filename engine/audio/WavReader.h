#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/ClipReader.h"

namespace Engine {

// A RIFF WAVE file of 16-bit integer PCM or 32-bit float samples. Opening walks the chunks up to
// the data without reading it.
class WavReader final : public ClipReader {
 public:
  static std::unique_ptr<ClipReader> Open(FileHandle file, std::string& error);

  std::string ReadAll(std::vector<float>& samples, std::vector<std::string>& warnings) override;

 private:
  WavReader(FileHandle file, ClipFormat format, std::uint16_t tag, long data_offset)
      : ClipReader(std::move(file), format), tag_(tag), data_offset_(data_offset) {}

  std::uint16_t tag_;
  long data_offset_;
};

}  // namespace Engine
