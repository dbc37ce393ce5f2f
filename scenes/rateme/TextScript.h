#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace RateMePlugin {

// Shows the dialogue's question in the player's language.
class TextScript : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> txt;

  void Awake() override;
  void OnEnable() override;
};

}  // namespace RateMePlugin
