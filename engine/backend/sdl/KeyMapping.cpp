#include "engine/backend/sdl/KeyMapping.h"

namespace Engine {
namespace {

struct Named {
  SDL_Keycode sdl;
  KeyCode key;
};

constexpr Named kNamed[] = {
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_AC_BACK, KeyCode::Back},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_F1, KeyCode::F1},
    {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},
    {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},
    {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},
    {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},
    {SDLK_F10, KeyCode::F10},
    {SDLK_F11, KeyCode::F11},
    {SDLK_F12, KeyCode::F12},
};

}  // namespace

KeyCode KeyCodeOf(const SDL_Keysym& key) {
  // The back key has a scancode of its own on some devices whatever its key code says.
  if (key.scancode == SDL_SCANCODE_AC_BACK) return KeyCode::Back;
  for (const Named& n : kNamed)
    if (n.sdl == key.sym) return n.key;
  // Other printable keys are their own (lower-case) ASCII code in both worlds.
  if (key.sym > 32 && key.sym < 127) return static_cast<KeyCode>(key.sym);
  return KeyCode::None;
}

}  // namespace Engine
