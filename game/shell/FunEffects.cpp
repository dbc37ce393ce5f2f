/*
 * Lets the trainer say a random line whenever the delay has passed and isPossibleFunEffects is
 * set. LevelUpdate checks this each unpaused frame.
 */
#include "game/shell/FunEffects.h"

#include <array>

#include "audio/SoundLookup.h"
#include "engine/format/Random.h"
#include "engine/time/Time.h"
#include "game/shell/TrainerController.h"

namespace {

constexpr std::array<const char*, 5> kLines{"hp-21", "hp-22", "hp-23", "hp-24", "hp-25"};

// A draw in [0, 5]: each whole unit picks a line, and 5 itself the last one.
const char* LineFor(float draw) {
  const auto index = static_cast<std::size_t>(draw);
  return kLines[index < kLines.size() ? index : kLines.size() - 1];
}

}  // namespace

void FunEffects::Awake() {
  Publish(*this);
  for (const char* line : kLines) TOLM::Audio::SoundLookup::Prepare(line);
}

void FunEffects::LevelUpdate() {
  const float now = static_cast<float>(Engine::Time::TimeSinceStart());
  // The last time starts at 0, so the first line also waits until the engine clock has passed the
  // delay.
  if (!isPossibleFunEffects || !(now - lastTimeFunEffect_ > FUN_EFFECT_DELAY)) return;
  if (TrainerController* trainer = TrainerController::GetInstance())
    trainer->Say(LineFor(Engine::Random::Range(0.0f, 5.0f)), false);
  // The time is noted even when no trainer was there to speak.
  lastTimeFunEffect_ = now;
}
