/*
 * Spreads each gesture over frames: a finger event is queued, then a frame is given up, so a press
 * and its release never share one.
 */
#include "game/autoplay/Gestures.h"

Engine::Routine Gestures::Tap(Engine::Vector2 at) {
  finger_.Down(at);
  co_yield Engine::Wait::NextFrame();
  finger_.Up(at);
  co_yield Engine::Wait::NextFrame();
}

Engine::Routine Gestures::Drag(Engine::Vector2 from, Engine::Vector2 to, int frames) {
  finger_.Down(from);
  co_yield Engine::Wait::NextFrame();
  // Starting at 1 skips the point already pressed; with 8 frames the moves go from an eighth of
  // the way to `to` itself.
  for (int i = 1; i <= frames; ++i) {
    finger_.Move(
        Engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    co_yield Engine::Wait::NextFrame();
  }
  finger_.Up(to);
  co_yield Engine::Wait::NextFrame();
}

Engine::Routine Gestures::WaitUntil(Condition done, long max_frames, std::string what) {
  for (long frame = 0; !done(); ++frame) {
    if (frame >= max_frames) {
      // The routine then ends normally, so callers must check the condition again themselves.
      on_timeout_("timed out waiting for " + what);
      co_return;
    }
    co_yield Engine::Wait::NextFrame();
  }
}

Engine::Routine Gestures::Frames(int count) {
  for (int i = 0; i < count; ++i) co_yield Engine::Wait::NextFrame();
}
