/*
 * Gathers thin wrappers over the engine with small arithmetic helpers and a timestamp kept in the
 * prefs. SetCurrentTimeToPref writes the time as decimal text, and HasTimePassed reads the same
 * encoding back.
 */
#include "foundation/Utils.h"

#include <cmath>

#include "engine/content/PrefsStore.h"
#include "engine/format/Crypto.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "foundation/DateTimeBinary.h"
#include "foundation/NextFrameCall.h"

namespace TOLM {

bool Utils::isEditor() {
  return Engine::Application::IsEditor();
}

Engine::RuntimePlatform Utils::GetTargetPlatform() {
  return Engine::Application::Platform();
}

float Utils::MoveTowards(float current, float target, float max_delta) {
  // Snapping here prevents overshoot: from 5 to 6 by 2 gives 6. A negative step fails this test,
  // so 5 moves to 3 for a step of -2.
  if (std::fabs(target - current) <= max_delta) return target;
  return current + (target >= current ? max_delta : -max_delta);
}

float Utils::CalcMultiplier(float current, float target, float duration) {
  // From 2 to 10 in 4 gives 2; the zero test avoids a division by zero.
  return duration == 0 ? 0 : std::abs(target - current) / duration;
}

float Utils::CalcMultiplier(Engine::Vector3 current, Engine::Vector3 target, float duration) {
  return duration == 0 ? 0 : (target - current).Length() / duration;
}

std::string Utils::Md5Sum(std::string_view text) {
  return Engine::Crypto::Md5Hex(text);
}

void Utils::SetCurrentTimeToPref(std::string_view key) {
  Engine::PrefsStore::SetString(key,
                                std::to_string(DateTimeBinary::Encode(Engine::Clock::LocalNow())));
  NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(std::string_view key, int days, bool fallback) {
  // A day is a fixed 24 hours here, not a change of calendar date.
  return HasTimePassed(key, std::chrono::days(days), fallback);
}

bool Utils::HasTimePassed(std::string_view key, std::chrono::milliseconds delay, bool fallback) {
  const std::string text = Engine::PrefsStore::GetString(key);
  if (text.empty()) return fallback;
  const auto value = Engine::NumberText::Parse<long long>(text);
  if (!value) return fallback;
  const Engine::DateTime now = Engine::Clock::LocalNow();
  const auto stored = DateTimeBinary::Decode(*value, now.OffsetMinutes());
  if (!stored) return fallback;
  // Strictly later: at exactly the stored time plus the delay the answer is still false.
  return now > *stored + delay;
}

}  // namespace TOLM
