#pragma once
#include "game/bonusgame/MachineIndicator.h"

// The repetition bar of the leg split.
class SplittingLegsIndicator : public MachineIndicator {};
