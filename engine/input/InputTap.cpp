/*
 * Keeps one global listener, replaced by each Listen call; events heard while it is empty are
 * dropped.
 */
#include "engine/input/InputTap.h"

namespace Engine {
namespace {

InputTap::Listener g_listener;

}  // namespace

void InputTap::Listen(Listener listener) {
  g_listener = std::move(listener);
}

void InputTap::Heard(const InputEvent& event) {
  if (g_listener) g_listener(event);
}

}  // namespace Engine
