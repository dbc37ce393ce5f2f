/*
 * Drives the backend with made-up SDL events and checks what the game gets from them. A test
 * queues events, then steps the backend, which handles them and runs a frame; a probe component in
 * the scene copies the input state into a global that the test reads afterwards. Application
 * events are collected by a second component, and typed text by a callback in the settings. One
 * test needs no window and checks the key mapping alone.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/KeyMapping.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "tests/engine/backend/sdl/BackendFixture.h"

namespace Engine::Testing {
namespace {

// Notes the application events the game hears.
struct AppEvents : Component {
  std::vector<std::string> heard;
  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
};

// Points into the running scene. The scene's build function sets it anew for each test, so it is
// valid only while that test's runtime lives.
AppEvents* g_events = nullptr;

// What the game saw of the pointer and the escape key in the last frame.
struct Seen {
  bool pressed, held, released, escape_pressed, escape_held, escape_released;
  Vector2 position;
};
// Overwritten whole by each update, so a press or release can be read only until the next one.
// Check it right after the step that should cause it.
Seen g_seen{};

struct InputProbe : Component {
  void Update() override {
    // Held is asked for by the number 27 and the others by name, so the enumerator must have that
    // value too.
    g_seen = {Input::PointerPressed(),
              Input::PointerHeld(),
              Input::PointerReleased(),
              Input::KeyPressed(KeyCode::Escape),
              Input::KeyHeld(static_cast<KeyCode>(27)),
              Input::KeyReleased(KeyCode::Escape),
              Input::PointerPosition()};
  }
};

class InputTest : public BackendFixture {
 protected:
  // The 640 by 360 window is what the expected positions below are worked out from.
  InputTest() {
    SdlSettings settings = Windowless();
    settings.width = 640;
    settings.height = 360;
    settings.text_input = [this](std::string_view text) { typed += text; };
    settings.screenshot_folder = root / "shots";
    Open(
        [] {
          SceneObject& probe = SceneObject::Create("probe");
          g_events = &probe.AddComponent<AppEvents>();
          probe.AddComponent<InputProbe>();
        },
        settings);
  }

  // Only queues the event; the backend sees it at its next step. A failed push marks the test as
  // failed but returns from this helper alone.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  // SDL keeps motion and button data in different members of a union, so the type decides which
  // one is filled. Pass SDL_TOUCH_MOUSEID as `which` for a mouse event that SDL derives from a
  // touch.
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      e.button.which = which;
    }
    return e;
  }
  // Touch positions are fractions of the window from its top left, not pixels as for the mouse.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    return e;
  }
  static SDL_Event Window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
  }

  std::string typed;
};

// SDL counts y from the top and the engine from the bottom: 50 in a window 360 high becomes 360 -
// 50 = 310.
TEST_F(InputTest, MouseIsThePointerInPixelsFromTheBottomLeft) {
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
  backend->Step();
  EXPECT_TRUE(g_seen.pressed);
  EXPECT_EQ(g_seen.position, (Vector2{100, 310}));

  Push(Mouse(SDL_MOUSEMOTION, 120, 60));
  backend->Step();
  EXPECT_TRUE(g_seen.held);
  EXPECT_EQ(g_seen.position, (Vector2{120, 300}));

  Push(Mouse(SDL_MOUSEBUTTONUP, 130, 70));
  backend->Step();
  EXPECT_TRUE(g_seen.released);
  EXPECT_EQ(g_seen.position, (Vector2{130, 290}));
}

// Fractions scale by the window and then y flips: (0.25, 0.5) gives (160, 180), and the release at
// (0.5, 0.25) gives x = 320 and y = 360 - 90 = 270.
TEST_F(InputTest, FirstFingerIsThePointerAndItsMouseCopyIsIgnored) {
  Push(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
  // Had this copy been taken, the pointer would stand at (10, 350).
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
  Push(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger
  backend->Step();
  EXPECT_TRUE(g_seen.pressed);
  EXPECT_EQ(g_seen.position, (Vector2{160, 180}));

  Push(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
  backend->Step();
  EXPECT_TRUE(g_seen.held) << "the second finger does not end the press";
  Push(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
  backend->Step();
  EXPECT_TRUE(g_seen.released);
  EXPECT_EQ(g_seen.position, (Vector2{320, 270}));
}

// The last pair has no known keycode, so the scancode alone must identify the back key.
TEST_F(InputTest, EscapeAndTheBackKeyAreKey27) {
  const struct {
    SDL_Keycode sym;
    SDL_Scancode scancode;
  } keys[] = {{SDLK_ESCAPE, SDL_SCANCODE_ESCAPE},
              {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK},
              {SDLK_UNKNOWN, SDL_SCANCODE_AC_BACK}};
  for (const auto& k : keys) {
    Push(Key(SDL_KEYDOWN, k.sym, k.scancode));
    backend->Step();
    EXPECT_TRUE(g_seen.escape_pressed) << k.sym;
    EXPECT_TRUE(g_seen.escape_held);
    Push(Key(SDL_KEYUP, k.sym, k.scancode));
    backend->Step();
    EXPECT_TRUE(g_seen.escape_released) << k.sym;
  }
}

// Keypad Enter shares Return, minus goes by its character code, and keys the engine has no name
// for give None.
TEST(KeyMappingTest, KeysGetTheEngineNames) {
  const struct {
    SDL_Keycode sym;
    KeyCode key;
  } cases[] = {
      {SDLK_a, KeyCode::A},
      {SDLK_z, KeyCode::Z},
      {SDLK_0, KeyCode::Digit0},
      {SDLK_SPACE, KeyCode::Space},
      {SDLK_RETURN, KeyCode::Return},
      {SDLK_KP_ENTER, KeyCode::Return},
      {SDLK_BACKSPACE, KeyCode::Backspace},
      {SDLK_UP, KeyCode::UpArrow},
      {SDLK_F12, KeyCode::F12},
      {SDLK_MINUS, static_cast<KeyCode>('-')},
      {SDLK_LSHIFT, KeyCode::None},
      {SDLK_VOLUMEUP, KeyCode::None},
  };
  for (const auto& c : cases) {
    SDL_Keysym key{};
    key.sym = c.sym;
    key.scancode = SDL_GetScancodeFromKey(c.sym);
    EXPECT_EQ(KeyCodeOf(key), c.key) << SDL_GetKeyName(c.sym);
  }
}

TEST_F(InputTest, PressesOnTheOverlayStayThere) {
  int clicks = 0;
  Overlay::Drawers().Add([&](Overlay& o) { clicks += o.Button({0, 0, 100, 50}, "Hide"); });
  // The button has to be drawn before a press can be matched to its area.
  backend->Step();  // draws the button once

  // Overlay rectangles start at the top left, so this point lies inside the button, while (300,
  // 200) below misses it and reaches the game.
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 50, 20));
  backend->Step();
  EXPECT_FALSE(g_seen.pressed);
  Push(Mouse(SDL_MOUSEBUTTONUP, 50, 20));
  backend->Step();
  EXPECT_FALSE(g_seen.released);
  EXPECT_EQ(clicks, 1) << "the overlay's button heard the click";

  Push(Mouse(SDL_MOUSEBUTTONDOWN, 300, 200));
  backend->Step();
  EXPECT_TRUE(g_seen.pressed);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, TypedTextReachesTheTextHandler) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The first letter takes two bytes in UTF-8, so this also shows that multi-byte text arrives
  // whole.
  SDL_strlcpy(e.text.text, "й1", sizeof e.text.text);
  Push(e);
  backend->Step();
  EXPECT_EQ(typed, "й1");
}

TEST_F(InputTest, WindowEventsBecomeApplicationEvents) {
  // Minimized is sent twice on purpose: the game must hear a single pause, so five events make
  // four calls.
  for (SDL_WindowEventID id :
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
        SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED})
    Push(Window(id));
  backend->Step();
  EXPECT_EQ(g_events->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  // Run returns the number of frames it ran; the limit of 600 ends the test even if quitting does
  // not work.
  EXPECT_EQ(backend->Run(600), 1) << "closing the window ends the loop after that frame";
  EXPECT_TRUE(runtime->QuitRequested());
}

TEST_F(InputTest, F11SwitchesFullScreenAndF12SavesAScreenshot) {
  SDL_Rect display{};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
  // On a display 640 wide, the switch to full screen would not show in the width.
  ASSERT_NE(display.w, 640);
  const auto press = [&](SDL_Keycode sym, SDL_Scancode code) {
    Push(Key(SDL_KEYDOWN, sym, code));
    Push(Key(SDL_KEYUP, sym, code));
    backend->Step();
  };
  // The game draws for the size the window really has, both ways.
  press(SDLK_F11, SDL_SCANCODE_F11);
  // One more step after the switch, so that the new size has reached Screen before it is compared.
  backend->Step();
  EXPECT_EQ(Screen::Width(), display.w);
  EXPECT_EQ(Screen::Height(), display.h);
  press(SDLK_F11, SDL_SCANCODE_F11);
  backend->Step();
  EXPECT_EQ(Screen::Width(), 640);
  EXPECT_EQ(Screen::Height(), 360);

  Push(Key(SDL_KEYDOWN, SDLK_F12, SDL_SCANCODE_F12));
  backend->Step();
  std::vector<std::filesystem::path> shots;
  // The fixture empties its folder at the start, so any file here comes from this key press.
  for (const auto& entry : std::filesystem::directory_iterator(root / "shots"))
    shots.push_back(entry.path());
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_TRUE(shots[0].filename().string().starts_with("screenshot-"));
  EXPECT_EQ(Pixels::Load(shots[0]).Width(), Screen::Width());
}

TEST_F(InputTest, ScreenIsTheDrawableSize) {
  EXPECT_EQ(Screen::Width(), 640);
  EXPECT_EQ(Screen::Height(), 360);
  // Resizes the window behind the backend's back; the next step has to notice.
  SDL_SetWindowSize(backend->NativeWindow(), 800, 600);
  backend->Step();
  EXPECT_EQ(Screen::Width(), 800);
  EXPECT_EQ(Screen::Height(), 600);
}

}  // namespace
}  // namespace Engine::Testing
