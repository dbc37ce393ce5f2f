#pragma once

namespace TOLM::SceneManagement {

// Registers the scene loader's start-up initialiser; the app calls it before the runtime starts.
void RegisterStartup();

}  // namespace TOLM::SceneManagement
