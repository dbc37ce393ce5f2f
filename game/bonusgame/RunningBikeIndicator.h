#pragma once
#include "game/bonusgame/MachineIndicator.h"

// The repetition bar of the exercise bike.
class RunningBikeIndicator : public MachineIndicator {};
