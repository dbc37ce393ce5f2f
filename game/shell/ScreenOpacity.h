#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/shell/SceneInstance.h"

namespace Engine {
class Image;
}

// The full-screen dimmer of a level. While its picture is active it swallows every press.
class ScreenOpacity : public Engine::Component, public SceneInstance<ScreenOpacity> {
 public:
  Engine::Ref<Engine::Image> screenOpacity;

  void BlockScreen();
  void UnblockScreen();
  // Blocks or unblocks the scene's dimmer; nothing when the scene has none.
  static void SetBlocked(bool block);
  bool IsBlocked() const;
  // Blocks and fades the picture's opacity to `opacity`.
  Engine::TweenHandle MakeSmoothDarker(float opacity, float duration);
  // Fades to clear, then unblocks.
  void MakeSmoothNormal(float duration);

  // A second dimmer in the scene is refused with "multiple screenOpacity".
  void Awake() override;

 private:
  Engine::TweenHandle FadeTo(float opacity, float duration);
};
