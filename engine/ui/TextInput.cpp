#include "engine/ui/TextInput.h"

#include <string>

namespace Engine {
namespace {

std::string g_pending;

}  // namespace

void TextInput::BeginFrame() {
  g_pending.clear();
}

void TextInput::Push(std::string_view utf8) {
  g_pending.append(utf8);
}

std::string_view TextInput::Pending() {
  return g_pending;
}

}  // namespace Engine
