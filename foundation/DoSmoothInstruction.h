#pragma once
#include <functional>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/routine/IRoutine.h"

namespace TOLM {

// A routine that moves a number or a vector at constant speed to a target, reporting each step.
class DoSmoothInstruction : public Engine::IRoutine {
 public:
  DoSmoothInstruction(float start, float target, float duration, std::function<void(float)> change);
  DoSmoothInstruction(Engine::Vector3 start, Engine::Vector3 target, float duration,
                      std::function<void(Engine::Vector3)> change);

  DoSmoothInstruction& SetUnscaleTime(bool unscaled);
  DoSmoothInstruction& OnComplete(std::function<void()> call);
  // Runs the other way: from the target to the start, at the same speed.
  DoSmoothInstruction& From();

  bool Step() override;
  const Engine::Wait& Current() const override { return next_frame_; }
  void Reset() override {}

  Engine::Vector3 current;
  Engine::Vector3 target;
  float multiplier = 0;
  bool likeVector = false;
  bool unscaledTime = false;

 private:
  void Move();
  std::vector<std::function<void()>> complete_;
  std::function<void(float)> change_float_;
  std::function<void(Engine::Vector3)> change_vector_;
  Engine::Wait next_frame_;
};

}  // namespace TOLM
