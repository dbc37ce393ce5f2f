#include "audio/SoundQueue.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "audio/SoundLookup.h"
#include "engine/format/NumberText.h"

namespace TOLM::Audio {
namespace {

constexpr std::string_view kPrefix = SoundQueue::kPausePrefix;

// A pause that does not read as a number adds nothing, and a negative one takes nothing away.
float PauseOf(std::string_view name) {
  const auto seconds = Engine::NumberText::Parse<float>(name.substr(kPrefix.size()));
  return seconds ? PauseSeconds(*seconds) : 0.0f;
}

}  // namespace

SoundQueue SoundQueue::Resolve(const std::vector<std::string>& names) {
  SoundQueue queue;
  float pending = 0;
  for (const std::string& name : names) {
    if (name.starts_with(kPrefix)) {
      // Long pauses add up to the longest finite one, never to an endless wait.
      pending = std::min(pending + PauseOf(name), std::numeric_limits<float>::max());
      continue;
    }
    Clip clip = SoundLookup::GetSound(name);
    if (!clip) continue;
    queue.intervals.push_back(pending);
    queue.clips.push_back(std::move(clip));
    pending = 0;
  }
  if (!queue.clips.empty() && pending > 0) queue.intervals.push_back(pending);
  return queue;
}

std::string SoundQueue::Join(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
  return text;
}

}  // namespace TOLM::Audio
