#pragma once
#include <memory>

// Its static callback tables would go unused here.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/audio/ClipReader.h"

namespace Engine {

// An Ogg Vorbis file, read through the reference library. Opening reads the headers and the last
// page's position, which gives the length without decoding.
class VorbisReader final : public ClipReader {
 public:
  static std::unique_ptr<ClipReader> Open(FileHandle file, std::string& error);
  ~VorbisReader() override;

  std::string ReadAll(std::vector<float>& samples, std::vector<std::string>& warnings) override;
  bool CanStream() const override { return true; }
  bool Seek(std::int64_t frame) override;
  long Read(float* out, long frames) override;

 private:
  VorbisReader(FileHandle file, ClipFormat format) : ClipReader(std::move(file), format) {}

  OggVorbis_File vorbis_{};
  bool opened_ = false;
};

}  // namespace Engine
