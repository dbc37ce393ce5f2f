#pragma once
#include "game/bonusgame/MachineIndicator.h"

// The repetition bar of the biceps curl.
class BicepsIndicator : public MachineIndicator {};
