/*
 * Starts a pair with the left button due. Callers count a stride only when Press returns true.
 */
#include "game/bonusgame/ButtonPair.h"

void ButtonPair::Take(SwitchingGameButton* left, SwitchingGameButton* right) {
  left_ = left;
  right_ = right;
  leftDue_ = true;
  // Either pointer may be null: TakeFrom passes null when it finds fewer than two buttons.
  if (left_) left_->TurnActive();
  if (right_) right_->TurnNotActive();
}

bool ButtonPair::Press(bool left) {
  if (left != leftDue_) return false;
  leftDue_ = !leftDue_;
  SwitchingGameButton* pressed = left ? left_.Get() : right_.Get();
  SwitchingGameButton* other = left ? right_.Get() : left_.Get();
  if (!pressed || !other || !pressed->IsActive()) return false;
  pressed->TurnNotActive();
  other->TurnActive();
  return true;
}
