#pragma once
#include "game/indicators/SwitchingGameButton.h"

// A two-colour button of a pair that is pressed in turn or by choice: a tire-jump button or a
// bike pedal. It tints like any two-colour button and adds nothing of its own.
class PedalController : public SwitchingGameButton {};
