#pragma once
#include "audio/PlayingSound.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/shell/GameTimer.h"
#include "game/shell/SceneInstance.h"

namespace Engine {
class Animator;
}

// Jump rope: taps fill the rope's effort bar. While the bar is high Flumo skips on and on and
// earns a steady pay; the 3rd, 6th and 9th taps also give one practice skip each. The skipping
// starts at START_FILL and stops at STOP_FILL, so a bar between the two changes nothing.
class RopeJumpProcess : public Engine::Component, public SceneInstance<RopeJumpProcess> {
 public:
  static constexpr float TAP_STEP = 0.07f;
  static constexpr float START_FILL = 0.65f;
  static constexpr float STOP_FILL = 0.64f;
  static constexpr float AWARD_INTERVAL = 0.45f;
  static constexpr int SKIP_AWARD = 35;
  static constexpr int PRACTICE_AWARD = 150;
  static constexpr int PRACTICE_EVERY = 3;
  static constexpr int LAST_PRACTICE_TAP = 9;
  static constexpr float PRACTICE_SETTLE = 0.5f;
  static constexpr float FIRST_LINE_DELAY = 2;
  static constexpr float SECOND_LINE_DELAY = 4;
  static constexpr float PANEL_DELAY = 2;

  Engine::Ref<Engine::SceneObject> hero;

  void PressButton_OnClick();
  void EndJumpingRope();

  bool IsJumping() const { return jumping_; }
  bool IsOver() const { return endedGame_; }
  int ClickedTimes() const { return clickedTimes_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Engine::Routine Lines();
  Engine::Routine SettlePractice();
  Engine::Routine ShowPanelLater();
  void StartSkipping();
  void StopSkipping();
  void Trigger(const char* name);
  void Reset(const char* name);
  GameTimer::Handler TimerHandler() {
    return GameTimer::Handler::Bind(this, &RopeJumpProcess::EndJumpingRope);
  }

  Engine::Ref<Engine::Animator> heroAnimator_;
  TOLM::Audio::PlayingSound jumpSound_;
  float lastTimeGivenScore_ = 0;
  int clickedTimes_ = 0;
  bool jumping_ = false;
  bool endedGame_ = false;
};
