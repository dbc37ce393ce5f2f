/*
 * Hands a completed bar to the current WeightLiftProcess, if any.
 */
#include "game/weightlifting/WeightIndicator.h"

#include "game/weightlifting/WeightLiftProcess.h"

void WeightIndicator::OnCompleteEvent() {
  if (WeightLiftProcess* process = WeightLiftProcess::GetInstance()) process->StartRotateScene();
}
