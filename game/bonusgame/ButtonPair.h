#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/indicators/SwitchingGameButton.h"

// A left and a right button pressed in turn: the one due is green, the other red. A press of the
// button not due, or of one that is not green, is refused; an accepted press swaps the colours.
class ButtonPair {
 public:
  // Left due and green, right red.
  void Take(SwitchingGameButton* left, SwitchingGameButton* right);
  // The first two buttons of this kind under `holder`, left first.
  template <class Button>
  void TakeFrom(const Engine::SceneObject* holder) {
    const std::vector<Button*> found =
        holder ? holder->GetComponentsInChildren<Button>(true) : std::vector<Button*>{};
    Take(found.size() > 0 ? found[0] : nullptr, found.size() > 1 ? found[1] : nullptr);
  }
  // True when the press is accepted.
  bool Press(bool left);
  bool LeftDue() const { return leftDue_; }

 private:
  Engine::Ref<SwitchingGameButton> left_;
  Engine::Ref<SwitchingGameButton> right_;
  bool leftDue_ = true;
};
