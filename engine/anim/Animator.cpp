/*
 * Runs a state machine over the controller's states and writes the current clip's pose through the
 * bindings. Setters store parameters in values_; each Step advances the clocks, fires at most one
 * transition whose conditions they meet, then writes the pose with a fade weight. The controller
 * is shared and read only, so what changes lives here: values_, the state, its time, the fade and
 * the history. A state_ of -1 means nothing plays, and Step then does nothing.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

using Type = AnimatorParameterType;

const char* TypeName(Type type) {
  switch (type) {
    case Type::Trigger:
      return "trigger";
    case Type::Bool:
      return "bool";
    case Type::Float:
      return "float";
    case Type::Integer:
      return "integer";
  }
  return "";
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Bindings, history and values refer to the old controller by index, so they go before the new
  // one is used.
  bindings_.Clear();
  history_.Clear();
  values_.clear();
  state_ = -1;
  fade_duration_ = 0;
  if (!controller_) return;
  // values_ runs parallel to the controller's parameters: the same index serves both.
  for (const AnimatorParameter& parameter : controller_->Parameters())
    values_.push_back(parameter.default_value);
  if (controller_->DefaultState() >= 0) Enter(controller_->DefaultState(), 0);
}

// A parameter of another type counts as missing, so SetBool cannot write to a trigger of the same
// name.
int Animator::FindParameter(std::string_view name, Type type) const {
  if (!controller_) return -1;
  const int index = controller_->FindParameter(name);
  if (index < 0 || controller_->Parameters()[static_cast<std::size_t>(index)].type != type)
    return -1;
  return index;
}

double* Animator::Parameter(std::string_view name, Type type) {
  const int index = FindParameter(name, type);
  if (index >= 0) return &values_[static_cast<std::size_t>(index)];
  // An empty name is ignored silently; other unknown names warn. The getters go through Value
  // instead, which gives 0 without a warning.
  if (!name.empty())
    Log::Warning("Animator on " + Owner().Name() + ": no " + TypeName(type) + " parameter \"" +
                 std::string(name) + "\"");
  return nullptr;
}

double Animator::Value(std::string_view name, Type type) const {
  const int index = FindParameter(name, type);
  return index >= 0 ? values_[static_cast<std::size_t>(index)] : 0;
}

void Animator::SetTrigger(std::string_view name) {
  if (double* value = Parameter(name, Type::Trigger)) *value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (double* value = Parameter(name, Type::Trigger)) *value = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (double* slot = Parameter(name, Type::Bool)) *slot = value ? 1 : 0;
}
bool Animator::GetBool(std::string_view name) const {
  return Value(name, Type::Bool) != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (double* slot = Parameter(name, Type::Float)) *slot = value;
}
float Animator::GetFloat(std::string_view name) const {
  return static_cast<float>(Value(name, Type::Float));
}
void Animator::SetInteger(std::string_view name, int value) {
  if (double* slot = Parameter(name, Type::Integer)) *slot = value;
}
int Animator::GetInteger(std::string_view name) const {
  return static_cast<int>(Value(name, Type::Integer));
}

void Animator::Play(std::string_view state) {
  const int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0) {
    Log::Warning("Animator on " + Owner().Name() + ": no state \"" + std::string(state) + "\"");
    return;
  }
  // A cut without a fade. Playing the current state again restarts it from 0.
  Enter(index, 0);
}

// Needs a controller and state_ >= 0; callers check first.
const AnimatorState& Animator::State() const {
  return controller_->States()[static_cast<std::size_t>(state_)];
}

const std::string& Animator::CurrentStateName() const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string kNone;
  return state_ < 0 ? kNone : State().name;
}

float Animator::NormalizedTime() const {
  return state_ < 0 ? 0 : State().NormalizedTime(state_time_);
}

float Animator::GetClipLength(std::string_view clip) const {
  const AnimationClip* found = controller_ ? controller_->FindClip(clip) : nullptr;
  return found ? found->Length() : 0;
}

std::vector<std::string> Animator::Names(AnimatorHistory::Kind kind) const {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < history_.Size(); ++i) {
    if (history_[i].kind != kind) continue;
    const auto index = static_cast<std::size_t>(history_[i].index);
    names.push_back(kind == AnimatorHistory::Kind::StateEntered
                        ? controller_->States()[index].name
                        : controller_->Parameters()[index].name);
  }
  return names;
}

std::vector<std::string> Animator::EnteredStates() const {
  return Names(AnimatorHistory::Kind::StateEntered);
}
std::vector<std::string> Animator::ConsumedTriggers() const {
  return Names(AnimatorHistory::Kind::TriggerConsumed);
}

void Animator::LateUpdate() {
  Step(update_mode == UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::Step(float seconds) {
  if (state_ < 0) return;
  // Bound on the first step, before a transition can ask the bindings to freeze a pose for its
  // fade.
  if (!bindings_.Bound()) bindings_.Bind(*controller_, GetTransform());
  // A negative speed stops the animator rather than reversing it. A state's own speed may run its
  // time backwards, but not below 0.
  const float step = std::max(0.0f, seconds * speed);
  state_time_ = std::max(0.0f, state_time_ + step * State().speed);
  // The fade ignores the state's speed, so a slow state does not stretch it.
  fade_time_ += step;
  if (const AnimatorTransition* transition = ReadyTransition()) Fire(*transition);
  // Read after Fire, so a state entered in this step is posed at its time 0 at once.
  const AnimationClip* clip = State().clip.get();
  const float weight = FadeWeight();
  bindings_.Write(static_cast<std::size_t>(state_), clip, clip ? clip->LocalTime(state_time_) : 0,
                  weight);
}

const AnimatorTransition* Animator::ReadyTransition() const {
  const float normalized = NormalizedTime();
  // Transitions from any state are tried before those of the current state; within each group the
  // controller's order decides.
  for (const bool any_state : {true, false}) {
    for (const AnimatorTransition& t : controller_->Transitions()) {
      if (t.from != (any_state ? kAnyState : state_)) continue;
      // Without this, an any-state transition whose condition stays true would restart its own
      // target on every step.
      if (any_state && t.to == state_ && !t.can_transition_to_self) continue;
      if (t.CanFire(values_, normalized)) return &t;
    }
  }
  return nullptr;
}

void Animator::Fire(const AnimatorTransition& transition) {
  for (const AnimatorCondition& condition : transition.conditions) {
    const auto index = static_cast<std::size_t>(condition.parameter);
    // Only the triggers this transition tests are spent. Bools and numbers keep their values, and
    // other triggers stay set until a transition uses them or they are reset.
    if (controller_->Parameters()[index].type != Type::Trigger) continue;
    values_[index] = 0;
    history_.Add(AnimatorHistory::Kind::TriggerConsumed, condition.parameter, Time::FrameCount());
  }
  Enter(transition.to, transition.duration);
}

void Animator::Enter(int state, float fade) {
  fade_duration_ = fade;
  fade_time_ = 0;
  // Freezes the pose to blend from. Entries with no fade skip this, so they also work before the
  // bindings are bound.
  if (fade > 0) bindings_.FreezePose();
  state_ = state;
  state_time_ = 0;
  history_.Add(AnimatorHistory::Kind::StateEntered, state, Time::FrameCount());
}

// The new state's share of the pose: 0.1 s into a 0.4 s fade gives 0.25. Once the fade is over its
// duration is cleared, so later steps return 1 straight away.
float Animator::FadeWeight() {
  if (fade_duration_ <= 0) return 1;
  if (fade_time_ < fade_duration_) return fade_time_ / fade_duration_;
  fade_duration_ = 0;
  return 1;
}

}  // namespace Engine
