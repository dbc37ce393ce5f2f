#pragma once
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/ClipFormat.h"

namespace Engine {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// One open sound file: its format is known once it is open, which is cheap; the samples are
// decoded only when asked for. Ogg Vorbis and WAV are told apart by their content.
class ClipReader {
 public:
  virtual ~ClipReader() = default;

  // None, with the reason in `error`, for a file that cannot be opened or whose header is
  // unusable (including a format outside the clip bounds).
  static std::unique_ptr<ClipReader> Open(const std::filesystem::path& path, std::string& error);

  // The format the header declares; the samples decoded later may be fewer.
  const ClipFormat& Format() const { return format_; }
  // Every sample, interleaved, into `samples`. Gives the reason when the audio is unusable;
  // damage that still leaves audio to play goes to `warnings`.
  virtual std::string ReadAll(std::vector<float>& samples, std::vector<std::string>& warnings) = 0;

  // Reading piece by piece from any frame, for clips too long to keep decoded.
  virtual bool CanStream() const { return false; }
  // Moves to `frame`; false when the stream cannot go there.
  virtual bool Seek(std::int64_t /*frame*/) { return false; }
  // Up to `frames` interleaved frames into `out`: the frames read, 0 at the end, or -1 when the
  // stream is damaged past reading on.
  virtual long Read(float* /*out*/, long /*frames*/) { return -1; }

 protected:
  ClipReader(FileHandle file, ClipFormat format) : file_(std::move(file)), format_(format) {}

  std::FILE* File() const { return file_.get(); }
  void SetFormat(const ClipFormat& format) { format_ = format; }

 private:
  FileHandle file_;
  ClipFormat format_;
};

}  // namespace Engine
