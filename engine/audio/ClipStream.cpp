/*
 * Serves single frames of a long clip from a window of up to 4096 decoded frames. Frame refills
 * the window when the wanted frame lies outside it, and Fill seeks only if the reader is not
 * already there, so forward playback decodes straight on. After a failure damaged_ stays set: the
 * reader is not used again, later windows are zeros and nothing more is logged.
 */
#include "engine/audio/ClipStream.h"

#include <cstddef>
#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace Engine {

std::unique_ptr<ClipStream> ClipStream::Open(const std::filesystem::path& file,
                                             const ClipFormat& format) {
  std::string error;
  std::unique_ptr<ClipReader> reader = ClipReader::Open(file, error);
  // Playback positions are computed from the clip's known format, so a file that now has another
  // shape is refused.
  if (reader && (!reader->CanStream() || reader->Format().channels != format.channels ||
                 reader->Format().sample_rate != format.sample_rate ||
                 reader->Format().frames != format.frames))
    error = "the file changed since it was opened", reader.reset();
  if (!reader) {
    Log::Error("AudioClip: cannot stream '" + file.string() + "', it plays as silence: " + error);
    return nullptr;
  }
  return std::unique_ptr<ClipStream>(new ClipStream(std::move(reader), file));
}

ClipStream::ClipStream(std::unique_ptr<ClipReader> reader, std::filesystem::path file)
    : reader_(std::move(reader)),
      file_(std::move(file)),
      channels_(reader_->Format().channels),
      frames_(reader_->Format().frames),
      window_(static_cast<std::size_t>(kWindowFrames * channels_)) {}

const float* ClipStream::Frame(std::int64_t frame) {
  if (frame < start_ || frame >= start_ + count_) Fill(frame);
  return window_.data() + (frame - start_) * channels_;
}

void ClipStream::Fill(std::int64_t from) {
  start_ = from;
  // Shorter near the end: in a clip of 10000 frames, a window from 8192 holds 1808.
  count_ = std::min<std::int64_t>(kWindowFrames, frames_ - from);
  std::int64_t done = 0;
  if (!damaged_ && read_at_ != from && !reader_->Seek(from)) Fail("cannot seek in it");
  while (!damaged_ && done < count_) {
    const long got =
        reader_->Read(window_.data() + done * channels_, static_cast<long>(count_ - done));
    if (got < 0) Fail("the stream is damaged");
    if (got <= 0) break;
    done += got;
  }
  read_at_ = damaged_ ? -1 : from + done;
  // After an early end the tail still holds the previous window's samples, so it is zeroed.
  std::fill(window_.begin() + static_cast<std::ptrdiff_t>(done * channels_),
            window_.begin() + static_cast<std::ptrdiff_t>(count_ * channels_), 0.0f);
}

void ClipStream::Fail(const char* why) {
  damaged_ = true;
  Log::Error("AudioClip: '" + file_.string() + "' " + why + ", the rest plays as silence");
}

}  // namespace Engine
