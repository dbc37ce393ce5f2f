#pragma once

namespace TOLM {

// Registers the layer's own object templates ("FadeScreen") in the resources. A game may register
// its own look under the same path afterwards.
void RegisterFoundationTemplates();

}  // namespace TOLM
