#pragma once
#include "game/bonusgame/MachineIndicator.h"

// The repetition bar of the treadmill.
class RunDeviceIndicator : public MachineIndicator {};
