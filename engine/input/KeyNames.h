#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace Engine {

// Key names as scripts write them: the KeyCode names ("Escape", "A", "Digit1", "UpArrow", "F11";
// "Back" is Escape), and "Key<code>" for other tracked codes, e.g. "Key44" for ','.
std::string KeyName(KeyCode key);
// Case-insensitive; nothing for a name that is no tracked key.
std::optional<KeyCode> ParseKeyName(std::string_view name);

}  // namespace Engine
