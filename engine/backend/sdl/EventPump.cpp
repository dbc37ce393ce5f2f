/*
 * Drains SDL's queue and routes events by type to the input state, the overlay or the runtime.
 * Handle() first offers the event to handlers_.every, then acts on it directly or passes it to the
 * mouse, touch, key or window method. Pointer positions go through window_ into drawable pixels
 * and then through Flipped(). finger_ and paused_ last between events: the touch that holds the
 * pointer, and the pause state last posted.
 */
#include "engine/backend/sdl/EventPump.h"

#include "engine/backend/sdl/KeyMapping.h"
#include "engine/input/Input.h"
#include "engine/overlay/OverlayInput.h"

namespace Engine {

void EventPump::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

// In a drawable 600 pixels high, a point 100 below the top becomes y = 500.
SDL_FPoint EventPump::Flipped(SDL_FPoint top_left) const {
  return {top_left.x, static_cast<float>(window_.DrawableSize().y) - top_left.y};
}

void EventPump::Handle(const SDL_Event& event) {
  if (handlers_.every) handlers_.every(event);
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      Mouse(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      Touch(event);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      Key(event.key);
      break;
    case SDL_TEXTINPUT:
      if (handlers_.text) handlers_.text(event.text.text);
      break;
    case SDL_WINDOWEVENT:
      Window(event.window);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false);
      break;
    case SDL_QUIT:
      runtime_.RequestQuit();
      break;
    default:
      break;
  }
}

void EventPump::Mouse(const SDL_Event& event) {
  // Touches arrive as touches; the mouse copies SDL makes of them would press twice.
  const Uint32 mouse = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
  if (mouse == SDL_TOUCH_MOUSEID) return;
  if (event.type == SDL_MOUSEMOTION) {
    const SDL_FPoint p = Flipped(window_.FromWindow(event.motion.x, event.motion.y));
    Input::PointerMove(p.x, p.y);
    return;
  }
  // Other buttons stop here, so neither their press nor their release reaches the pointer.
  if (event.button.button != SDL_BUTTON_LEFT) return;
  const SDL_FPoint p = Flipped(window_.FromWindow(event.button.x, event.button.y));
  if (event.type == SDL_MOUSEBUTTONDOWN)
    OverlayInput::PointerDown(p.x, p.y);
  else
    Input::PointerUp(p.x, p.y);
}

void EventPump::Touch(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // The first finger down keeps the pointer until it lifts. Another finger fails the next test,
  // and stays ignored even after the first has lifted, until it touches down anew.
  if (event.type == SDL_FINGERDOWN && !finger_) finger_ = touch.fingerId;
  if (finger_ != touch.fingerId) return;
  const SDL_FPoint p = Flipped(window_.FromTouch(touch.x, touch.y));
  if (event.type == SDL_FINGERDOWN) {
    OverlayInput::PointerDown(p.x, p.y);
  } else if (event.type == SDL_FINGERMOTION) {
    Input::PointerMove(p.x, p.y);
  } else {
    Input::PointerUp(p.x, p.y);
    finger_.reset();
  }
}

void EventPump::Key(const SDL_KeyboardEvent& key) {
  const KeyCode code = KeyCodeOf(key.keysym);
  // Dropping repeats makes a held key count as one press; keys without an engine name go no
  // further.
  if (code == KeyCode::None || key.repeat) return;
  if (key.type == SDL_KEYUP) {
    Input::KeyUp(code);
    return;
  }
  Input::KeyDown(code);
  if (handlers_.key_down) handlers_.key_down(code);
}

void EventPump::Window(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      runtime_.PostApplicationFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      runtime_.PostApplicationFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      SetPaused(false);
      break;
    default:
      break;
  }
}

void EventPump::SetPaused(bool paused) {
  // Minimizing and going to the background may both ask for a pause, so only a change is posted.
  if (paused == paused_) return;
  paused_ = paused;
  runtime_.PostApplicationPause(paused);
}

}  // namespace Engine
