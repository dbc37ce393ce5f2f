#pragma once

namespace TOLM {

// Registers the UI kit's start-up initialisers; the app calls it before the runtime starts.
void RegisterUiStartup();

}  // namespace TOLM
