#pragma once
#include "game/indicators/SwitchingGameButton.h"

// The bike's left and right pedal buttons.
class RunningBikeButton : public SwitchingGameButton {};
