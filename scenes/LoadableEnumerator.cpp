/*
 * Wraps a ready-made routine as a loadable and derives its progress from the clock alone.
 */
#include "scenes/LoadableEnumerator.h"

#include <cmath>

#include "engine/time/Time.h"

namespace TOLM::SceneManagement {

LoadableObject::LoadableEnumerator::LoadableEnumerator(std::shared_ptr<Engine::IRoutine> routine,
                                                       std::string identifier)
    : LoadableObject(std::move(identifier)), routine_(std::move(routine)) {}

float LoadableObject::LoadableEnumerator::progress() const {
  // At 5 seconds there are 5 * 0.3 = 1.5 cycles, which gives 0.5.
  const double cycles = Engine::Time::TimeSinceStart() * 0.3;
  return static_cast<float>(cycles - std::floor(cycles));
}

}  // namespace TOLM::SceneManagement
