#pragma once

namespace Engine {
class Runtime;
}

// Everything a run of the game needs before it starts: the layers' start-up initialisers and
// object templates, and the game's scenes in build order (the start scene first).
void SetUpGame(Engine::Runtime& runtime);
