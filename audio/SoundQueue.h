#pragma once
#include <string>
#include <vector>

#include "audio/AudioTypes.h"

namespace TOLM::Audio {

// A list of sound names read as a sequence: names starting with "||" are pauses in seconds,
// added up until the next clip that is found; interval i is the pause before clip i, and a pause
// left over at the end is one more interval after the last clip.
struct SoundQueue {
  static constexpr const char* kPausePrefix = "||";

  std::vector<Clip> clips;
  std::vector<float> intervals;

  // Names not found are skipped (their pause carries over); pauses that are negative or not
  // finite numbers are ignored.
  static SoundQueue Resolve(const std::vector<std::string>& names);
  // "a, b, c" for log lines.
  static std::string Join(const std::vector<std::string>& names);
};

}  // namespace TOLM::Audio
