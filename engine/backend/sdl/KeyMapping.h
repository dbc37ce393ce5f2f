#pragma once
#include <SDL.h>

#include "engine/input/KeyCode.h"

namespace Engine {

// The engine's name for an SDL key; KeyCode::None for keys the engine does not track. Escape
// and the Android back key are both KeyCode::Escape (27).
KeyCode KeyCodeOf(const SDL_Keysym& key);

}  // namespace Engine
