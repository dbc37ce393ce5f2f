/*
 * Drives the static Input state with pointer and key events and reads back the flags a game would
 * see. BeginFrame starts a frame, events follow, and the flags are read last. Pointer and keys
 * obey the same rules for pressed, held and released, so one table serves both. The rest covers
 * position, key codes, overlay capture and reset.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  // The state is shared by the whole process, so it is cleared before and after each test.
  InputTest() { Input::Reset(); }
  ~InputTest() override { Input::Reset(); }
};

// One button as a test drives it: the pointer or a key share the same frame rules.
struct Button {
  // The name appears only in failure messages, to tell the pointer's run of a script from the
  // key's.
  const char* name;
  std::function<void()> down, up;
  // The three flags are read through functions because they change with every event and frame.
  std::function<bool()> pressed, held, released;
};

// The position (1, 2) is arbitrary here, as only the flags are compared.
const Button kPointer{"pointer",
                      [] { Input::PointerDown(1, 2); },
                      [] { Input::PointerUp(1, 2); },
                      Input::PointerPressed,
                      Input::PointerHeld,
                      Input::PointerReleased};
const Button kSpace{"space",
                    [] { Input::KeyDown(KeyCode::Space); },
                    [] { Input::KeyUp(KeyCode::Space); },
                    [] { return Input::KeyPressed(KeyCode::Space); },
                    [] { return Input::KeyHeld(KeyCode::Space); },
                    [] { return Input::KeyReleased(KeyCode::Space); }};

// Each frame: the events reported after BeginFrame ("D" down, "U" up) and the flags the game then
// reads: P pressed, H held, R released, "-" not set.
struct FrameStep {
  const char* events;
  const char* seen;
};
struct Script {
  const char* name;
  std::vector<FrameStep> frames;
};

// Turns the flags into three fixed places, so "PH-" means pressed and held but not released.
std::string Seen(const Button& b) {
  return std::string(b.pressed() ? "P" : "-") + (b.held() ? "H" : "-") + (b.released() ? "R" : "-");
}

TEST_F(InputTest, ButtonsFollowTheFrameRules) {
  // A press and release in one frame show "PH-" first and "--R" a frame later, so a game that
  // reads flags once per frame misses neither. A second press in that frame cancels the waiting
  // release, so "DUD" ends up held. When the button was already held, "UD" sets all three flags at
  // once. A repeated press or a second release adds nothing.
  const std::vector<Script> scripts = {
      {"hold", {{"D", "PH-"}, {"", "-H-"}, {"U", "--R"}, {"", "---"}}},
      {"tap within one frame", {{"DU", "PH-"}, {"", "--R"}, {"", "---"}}},
      {"repeat while held", {{"D", "PH-"}, {"D", "-H-"}}},
      {"release without press", {{"U", "---"}}},
      {"down, up, down in one frame", {{"DUD", "PH-"}, {"", "-H-"}}},
      {"up and down again while held", {{"D", "PH-"}, {"UD", "PHR"}, {"", "-H-"}}},
      {"double release", {{"D", "PH-"}, {"UU", "--R"}, {"", "---"}}},
  };
  for (const Button* button : {&kPointer, &kSpace})
    for (const Script& script : scripts) {
      // Each script assumes nothing is held, and some end with the button down.
      Input::Reset();
      for (std::size_t f = 0; f < script.frames.size(); ++f) {
        // BeginFrame comes before the events, since it clears the last frame's pressed and
        // released flags and lets a delayed release through.
        Input::BeginFrame();
        for (const char* e = script.frames[f].events; *e; ++e)
          (*e == 'D' ? button->down : button->up)();
        EXPECT_EQ(Seen(*button), script.frames[f].seen)
            << button->name << ", " << script.name << ", frame " << f;
      }
    }
}

// Moves, presses and releases all set the position. BeginFrame clears flags only, so the last
// position stays readable.
TEST_F(InputTest, PointerPositionFollowsEveryEventAndOutlivesTheFrame) {
  Input::PointerMove(10, 20);
  EXPECT_EQ(Input::PointerPosition(), (Vector2{10, 20}));
  EXPECT_FALSE(Input::PointerHeld());
  Input::PointerDown(30, 40);
  EXPECT_EQ(Input::PointerPosition(), (Vector2{30, 40}));
  Input::BeginFrame();
  Input::PointerUp(50, 60);
  Input::BeginFrame();
  EXPECT_EQ(Input::PointerPosition(), (Vector2{50, 60}));
}

TEST_F(InputTest, KeysAreTrackedOnePerCode) {
  Input::KeyDown(static_cast<KeyCode>(27));
  EXPECT_TRUE(Input::KeyPressed(KeyCode::Escape));
  // Back and Escape share code 27, so one event sets both names.
  EXPECT_TRUE(Input::KeyPressed(KeyCode::Back));
  EXPECT_FALSE(Input::KeyHeld(KeyCode::Return));
  EXPECT_FALSE(Input::PointerHeld());
  Input::KeyDown(KeyCode::F12);
  Input::KeyDown(KeyCode::A);
  Input::BeginFrame();
  Input::KeyUp(KeyCode::Escape);
  // The release is in the frame after the press, so it shows at once; F12 and A have had no
  // release and stay held.
  EXPECT_TRUE(Input::KeyReleased(KeyCode::Escape));
  EXPECT_TRUE(Input::KeyHeld(KeyCode::F12));
  EXPECT_TRUE(Input::KeyHeld(KeyCode::A));
  EXPECT_FALSE(Input::KeyHeld(KeyCode::B));
}

TEST_F(InputTest, CodesOutsideTheTableAreIgnored) {
  // The codes are one below the table, the first past its end and one far beyond; used as an
  // index, each would touch memory outside it.
  for (int code : {-1, kKeyCodeCount, 1 << 20}) {
    Input::KeyDown(static_cast<KeyCode>(code));
    EXPECT_FALSE(Input::KeyHeld(static_cast<KeyCode>(code))) << code;
    EXPECT_FALSE(Input::KeyPressed(static_cast<KeyCode>(code))) << code;
  }
}

TEST_F(InputTest, APressTakenByTheOverlayIsHiddenUntilItsRelease) {
  Input::SetPointerCapturedByOverlay(true);
  Input::PointerDown(5, 6);
  EXPECT_FALSE(Input::PointerPressed());
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), (Vector2{5, 6}));
  // The overlay lets go before the release: the release still belongs to the overlay's press.
  Input::SetPointerCapturedByOverlay(false);
  Input::BeginFrame();
  Input::PointerUp(7, 8);
  EXPECT_FALSE(Input::PointerReleased());
  Input::BeginFrame();
  Input::PointerDown(1, 1);
  // The hidden release ended the overlay's hold, so the next press reaches the game again.
  EXPECT_TRUE(Input::PointerPressed());
}

TEST_F(InputTest, APressTheGameSawKeepsItsReleaseWhenTheOverlayCaptures) {
  Input::PointerDown(1, 1);
  Input::BeginFrame();
  Input::SetPointerCapturedByOverlay(true);
  // Who owns a release is settled at the press, not by the capture flag now. Otherwise the game
  // would see the button held for ever.
  Input::PointerUp(1, 1);
  EXPECT_TRUE(Input::PointerReleased());
  EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(InputTest, ResetForgetsEverything) {
  Input::PointerDown(3, 4);
  Input::KeyDown(KeyCode::Space);
  Input::SetPointerCapturedByOverlay(true);
  // Reset has to clear the capture flag too, or presses in a later test would stay hidden.
  Input::Reset();
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_FALSE(Input::PointerPressed());
  EXPECT_FALSE(Input::KeyHeld(KeyCode::Space));
  EXPECT_FALSE(Input::PointerCapturedByOverlay());
  EXPECT_EQ(Input::PointerPosition(), (Vector2{0, 0}));
}

}  // namespace
}  // namespace Engine
