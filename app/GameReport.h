#pragma once
#include "app/RunReport.h"

// The run report with every layer's fields: the loader and fade, the pause, the playing sounds
// and the player's progress.
RunReport MakeGameReport();
