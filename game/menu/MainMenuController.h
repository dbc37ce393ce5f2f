#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The main menu: Flumo admires himself and the music starts.
class MainMenuController : public Engine::Component {
 public:
  Engine::Ref<Engine::Animator> flumo;

  void Start() override;
  // One of the map's music loops, drawn at random, as music at full volume, looping.
  void PlayMusic();
};
