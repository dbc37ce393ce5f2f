#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/RoutineScheduler.h"

// A character's eyes: the pupils follow a target within each eye's rim, and the lids blink now
// and then. Both run on game time, so they stand still while the game is paused.
class EyesAdjuster : public Engine::Component {
 public:
  static constexpr float GAZE_INTERVAL = 0.02f;
  static constexpr float BLINK_STEP = 0.04f;

  Engine::Ref<Engine::SceneObject> target;
  Engine::Ref<Engine::Transform> rightEye;
  Engine::Ref<Engine::Transform> rightPupil;
  Engine::Ref<Engine::Transform> leftEye;
  Engine::Ref<Engine::Transform> leftPupil;
  // Where the gaze starts from, usually between the eyes.
  Engine::Ref<Engine::Transform> adjustmentPoint;
  float rightBorderRadius = 0.08f;
  float leftBorderRadius = 0.08f;
  bool canToBlink = true;
  float blinkingInterval = 5;
  Engine::Ref<Engine::SpriteRenderer> eyesHalfClosed;
  Engine::Ref<Engine::SpriteRenderer> eyesClosed;

  void SetTarget(Engine::SceneObject& new_target) { target = &new_target; }
  void LookAtStart();
  // Stops gazing and blinking and puts each pupil in the middle of its eye.
  void LookAtStop();

  // Fills the parts from a character built by CharacterRig (eye_*, pupil_*, eyelids_*).
  void TakeRigParts(Engine::Transform& rig);

  void Start() override;

 private:
  Engine::Routine Gaze();
  Engine::Routine Blink();
  void Follow();
  static void Centre(const Engine::Ref<Engine::Transform>& eye,
                     const Engine::Ref<Engine::Transform>& pupil);
  static void Show(const Engine::Ref<Engine::SpriteRenderer>& lids, bool shown);

  Engine::Vector3 direction;
  Engine::Vector3 delta;
  Engine::RoutineHandle gaze_;
  Engine::RoutineHandle blink_;
};
