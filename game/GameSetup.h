#pragma once

namespace Engine {
class SceneManager;
}

// Registers the game's scenes in build order (the start scene first).
void RegisterGameScenes(Engine::SceneManager& scenes);
