#pragma once
#include "game/indicators/SwitchingGameButton.h"

// The left and right leg buttons of the leg-split machine.
class SplitLegsButton : public SwitchingGameButton {};
