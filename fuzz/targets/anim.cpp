// Animation clips in JSON, read and then sampled across their length.
#include "engine/anim/AnimationClipJson.h"
#include "engine/format/Json.h"
#include "engine/format/JsonPlace.h"
#include "fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::MuteLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto json = Engine::Json::Parse(Fuzz::Text(data, size));
  // Rejected input is a normal outcome, not a failure.
  if (!json) return 0;
  const auto clip = Engine::AnimationClipJson::Read(Engine::JsonPlace(*json, "fuzz.json"));
  if (!clip) return 0;
  // A clip of length 2 is tried at 0, 0.5, 2, 3 and 1e9, covering its start, its end and times
  // past it; LocalTime converts each before the tracks are sampled.
  for (const float state_time : {0.0f, 0.5f, clip->Length(), clip->Length() * 1.5f, 1e9f}) {
    const float time = clip->LocalTime(state_time);
    for (const Engine::AnimationTrack& track : clip->Tracks()) (void)track.Sample(time);
  }
  return 0;
}
