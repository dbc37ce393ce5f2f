/*
 * Restarts the effort bar, then asks the process for the sit-up.
 */
#include "game/bonusgame/PressLieDownIndicator.h"

#include "game/bonusgame/PressLieDownProcess.h"

void PressLieDownIndicator::OnCompleteEvent() {
  DrainAndReopen();
  if (process) process->PressPullUp();
}
