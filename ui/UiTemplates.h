#pragma once

namespace TOLM {

// Registers plain looks for the UI kit's object templates ("WarningPanel", "ServiceMessage"). A
// game registers its own look under the same paths afterwards.
void RegisterUiTemplates();

}  // namespace TOLM
