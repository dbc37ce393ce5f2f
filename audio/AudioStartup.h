#pragma once

namespace TOLM::Audio {

// Registers the audio layer's start-up initialiser; the app calls it before the runtime starts.
// After the start scene has loaded it restores the vibration choice and starts the controller
// (so the stored volumes apply and the first scene switch is heard).
void RegisterStartup();

}  // namespace TOLM::Audio
