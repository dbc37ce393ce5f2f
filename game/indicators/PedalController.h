#pragma once
#include "game/indicators/SwitchingGameButton.h"

// A pedal button of the exercise bike and the tire run: green when it is the foot to push next,
// red when it is the other one.
class PedalController : public SwitchingGameButton {};
