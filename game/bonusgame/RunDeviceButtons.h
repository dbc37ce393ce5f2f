#pragma once
#include "game/indicators/SwitchingGameButton.h"

// The treadmill's left and right stride buttons.
class RunDeviceButtons : public SwitchingGameButton {};
