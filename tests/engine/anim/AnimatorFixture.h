#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClipBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kHead = "Characters/Flumo/head";
constexpr const char* kHeadFit = "Characters/Flumo/head_fit";

// A character in parts: "Hero" carries the animator; "body" and "body/head" have sprite
// renderers, "arm" has none. Frames run through a fresh runtime at 60 per second.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    SceneObject& root = SceneObject::Create("Hero");
    animator = &root.AddComponent<Animator>();
    body = &AddPart("body", root.GetTransform());
    head = &AddPart("head", body->GetTransform());
    arm = &SceneObject::Create("arm", &root.GetTransform()).GetTransform();
    arm->SetLocalPosition(kArmRest);
  }

  static SpriteRenderer& AddPart(const char* name, Transform& parent) {
    auto& renderer = SceneObject::Create(name, &parent).AddComponent<SpriteRenderer>();
    renderer.SetSprite(kHead);
    return renderer;
  }

  static std::string SpriteName(const SpriteRenderer& renderer) {
    return renderer.sprite ? renderer.sprite->name : "(none)";
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(kFrame);
  }
  // The frames it took the animator to reach `state`; -1 when it did not within `limit`.
  int FramesUntil(std::string_view state, int limit = 600) {
    for (int frames = 1; frames <= limit; ++frames) {
      Frames(1);
      if (animator->CurrentStateName() == state) return frames;
    }
    return -1;
  }

  // idle (looping) ⇄ run on the bool "isRunning"; idle → wave (once, 0.5 s) on the trigger
  // "wave" and back at its end; from any state to fall (once, 0.25 s) on "fall", then idle.
  static std::shared_ptr<AnimatorController> HeroGraph() {
    auto graph = std::make_shared<AnimatorController>();
    graph
        ->AddState("idle", AnimationClipBuilder("idle")
                               .Loop()
                               .Euler("arm", 0, {})
                               .Euler("arm", 1, {0, 0, 90})
                               .Build())
        .AddState("wave", AnimationClipBuilder("wave")
                              .Position("arm", 0, {0, 0, 0})
                              .Position("arm", 0.5f, {1, 0, 0})
                              .Build())
        .AddState(
            "run",
            AnimationClipBuilder("run").Loop().Length(0.4f).Scale("body", 0, {1, 1, 1}).Build())
        .AddState("fall",
                  AnimationClipBuilder("fall").Alpha("body", 0, 1).Alpha("body", 0.25f, 0).Build());
    graph->AddTransition("idle", "wave").WhenTrigger("wave");
    graph->AddTransition("wave", "idle");
    graph->AddTransition("idle", "run").WhenBool("isRunning", true);
    graph->AddTransition("run", "idle").WhenBool("isRunning", false);
    graph->AddAnyStateTransition("fall").WhenTrigger("fall");
    graph->AddTransition("fall", "idle");
    return graph;
  }

  static constexpr Vector3 kArmRest{0.5f, 1.5f, 0};

  Runtime runtime;
  Animator* animator;
  SpriteRenderer* body;
  SpriteRenderer* head;
  Transform* arm;
};

}  // namespace Engine
