#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorBindings.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorHistory.h"
#include "engine/core/Component.h"

namespace Engine {

// Plays a controller's state graph on its object and the children its clips name. It steps in
// LateUpdate, after the game's per-frame steps and the tweens, so that a trigger set this frame
// shows this frame. Each step fires at most one transition; a trigger stays set until a
// transition uses it or it is reset. Parameter names that are empty are ignored; names the
// controller does not have are ignored with a warning.
class Animator : public Component {
 public:
  enum class UpdateMode {
    Normal,        // scaled time: stops at time scale 0
    UnscaledTime,  // real time, for animations that play while the game is paused
  };

  float speed = 1;
  UpdateMode update_mode = UpdateMode::Normal;

  // Enters the controller's default state. The objects the clips name are looked up on the first
  // step after this, once.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }
  // Looks the clips' objects up again (after the hierarchy under the animator changed).
  void Rebind() { bindings_.Clear(); }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  // Switches to the state at once, from its start, without a cross-fade.
  void Play(std::string_view state);
  // Empty without a controller.
  const std::string& CurrentStateName() const;
  float NormalizedTime() const;
  bool IsInTransition() const { return fade_duration_ > 0; }
  // The length in seconds of a clip the controller plays, by the clip's name; 0 when none.
  float GetClipLength(std::string_view clip) const;

  const AnimatorHistory& History() const { return history_; }
  // The history's names, oldest first.
  std::vector<std::string> EnteredStates() const;
  std::vector<std::string> ConsumedTriggers() const;

  // One step of `seconds` (before `speed`): transitions, then the pose is written.
  void Step(float seconds);
  void LateUpdate() override;

 private:
  const AnimatorState& State() const;
  int FindParameter(std::string_view name, AnimatorParameterType type) const;
  double* Parameter(std::string_view name, AnimatorParameterType type);
  double Value(std::string_view name, AnimatorParameterType type) const;
  std::vector<std::string> Names(AnimatorHistory::Kind kind) const;
  const AnimatorTransition* ReadyTransition() const;
  void Fire(const AnimatorTransition& transition);
  void Enter(int state, float fade);
  float FadeWeight();

  std::shared_ptr<const AnimatorController> controller_;
  AnimatorBindings bindings_;
  AnimatorHistory history_;
  std::vector<double> values_;
  int state_ = -1;
  float state_time_ = 0;
  float fade_time_ = 0;
  float fade_duration_ = 0;
};

}  // namespace Engine
