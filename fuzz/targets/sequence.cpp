// The sound names of a sequence, one a line: clips, and "||seconds" pauses between them.
#include <cmath>
#include <string>
#include <vector>

#include "audio/SoundQueue.h"
#include "fuzz/support/FuzzInput.h"

namespace {

// Two clips of one frame, found as "a" and "b".
void WriteClips() {
  const std::string wav(
      "RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0"
      "data\x02\0\0\0\0\0",
      46);
  Fuzz::WriteAsset("Sounds/NonLanguage/a.wav", wav);
  Fuzz::WriteAsset("Sounds/NonLanguage/b.wav", wav);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::MuteLog();
  WriteClips();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> names;
  const std::string_view text = Fuzz::Text(data, size);
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    names.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  const auto queue = TOLM::Audio::SoundQueue::Resolve(names);
  // One pause before each clip and perhaps one after the last, each a time a wait can end.
  if (queue.intervals.size() != queue.clips.size() &&
      queue.intervals.size() != queue.clips.size() + 1)
    __builtin_trap();
  for (const float pause : queue.intervals)
    if (!std::isfinite(pause) || pause < 0) __builtin_trap();
  return 0;
}
