#pragma once
#include "game/bonusgame/MachineIndicator.h"

// The repetition bar of the leg raise trainer.
class PressLegsIndicator : public MachineIndicator {};
