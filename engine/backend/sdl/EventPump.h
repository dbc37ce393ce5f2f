#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include <SDL.h>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/input/KeyCode.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

// What the backend does with events besides handing them to the game.
struct EventHandlers {
  std::function<void(const SDL_Event&)> every;  // sees each event first (the overlay)
  std::function<void(std::string_view)> text;   // typed text, UTF-8
  std::function<void(KeyCode)> key_down;        // after the game's input heard it
};

// Turns SDL's events into the engine's: the mouse and the first finger are the primary pointer
// (drawable pixels, origin at the bottom left), keys get the engine's names, and window events
// become application focus, pause and quit.
class EventPump {
 public:
  EventPump(SdlWindow& window, Runtime& runtime, EventHandlers handlers)
      : window_(window), runtime_(runtime), handlers_(std::move(handlers)) {}

  // Reports every waiting event (the runtime starts each input frame itself).
  void Pump();
  void Handle(const SDL_Event& event);

 private:
  // The engine's pointer position (origin at the bottom left) of a top-left drawable point.
  SDL_FPoint Flipped(SDL_FPoint top_left) const;
  void Mouse(const SDL_Event& event);
  void Touch(const SDL_Event& event);
  void Key(const SDL_KeyboardEvent& key);
  void Window(const SDL_WindowEvent& window);
  void SetPaused(bool paused);

  SdlWindow& window_;
  Runtime& runtime_;
  EventHandlers handlers_;
  std::optional<SDL_FingerID> finger_;  // the touch that is the pointer
  bool paused_ = false;
};

}  // namespace Engine
