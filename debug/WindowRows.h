#pragma once
#include "engine/ui/RectTransform.h"

namespace TOLM {

// A row (or column) of the debug windows that fills `parent` and shares its room equally among
// its children, as a panel of buttons wants.
Engine::RectTransform& FillingRow(Engine::Transform& parent, bool vertical = false);

}  // namespace TOLM
