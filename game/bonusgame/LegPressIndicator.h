#pragma once
#include "game/bonusgame/MachineIndicator.h"

// The repetition bar of the leg press.
class LegPressIndicator : public MachineIndicator {};
