/*
 * Gathers the typed text in one string shared by the whole program and passes each nonempty piece
 * on to the listener.
 */
#include "engine/ui/TextInput.h"

#include <string>

namespace Engine {
namespace {

std::string g_pending;
std::function<void(std::string_view)> g_listener;

}  // namespace

void TextInput::BeginFrame() {
  g_pending.clear();
}

void TextInput::Push(std::string_view utf8) {
  g_pending.append(utf8);
  if (g_listener && !utf8.empty()) g_listener(utf8);
}

void TextInput::SetListener(std::function<void(std::string_view)> listener) {
  g_listener = std::move(listener);
}

std::string_view TextInput::Pending() {
  // The view points into g_pending, so read it before the next Push() or BeginFrame().
  return g_pending;
}

}  // namespace Engine
