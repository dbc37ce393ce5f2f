/*
 * Ends the machine through the base class first, then whistles if a trainer exists.
 */
#include "game/bonusgame/PressLieStaticIndicator.h"

#include "game/shell/TrainerController.h"

void PressLieStaticIndicator::OnCompleteEvent() {
  MachineIndicator::OnCompleteEvent();
  if (TrainerController* trainer = TrainerController::GetInstance()) trainer->Whistle();
}
