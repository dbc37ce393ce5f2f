#pragma once

namespace TOLM {

// Registers the foundation's start-up initialisers with the engine.
void RegisterFoundationStartup();

}  // namespace TOLM
