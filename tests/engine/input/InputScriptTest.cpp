/*
 * Follows input scripts from text to events, back to text, and through play and recording. Parsing
 * yields either events or an error naming file and line; writing must produce text that parses to
 * the same events. The player feeds a frame's events to Input or to functions the caller supplies,
 * and the recorder listens to what Input is told. Input is shared state, so the player tests reset
 * it and step frames in a fixed order: FrameStart, checks, FrameEnd, BeginFrame.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputTap.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

// Fields not set here keep what Of gives them, which matters because the tests compare whole
// events.
InputEvent Pointer(long frame, InputEventKind kind, Vector2 at) {
  InputEvent e = InputEvent::Of(kind, frame);
  e.at = at;
  return e;
}

InputEvent Key(long frame, InputEventKind kind, KeyCode key) {
  InputEvent e = InputEvent::Of(kind, frame);
  e.key = key;
  return e;
}

// Returns the script text in memory, so a test can search it for single lines and parse it again.
std::string Written(const std::vector<InputEvent>& events) {
  std::ostringstream out;
  WriteInputScript(out, events);
  return out.str();
}

TEST(InputScriptTest, GesturesExpandToTheEventsABackendWouldReport) {
  using K = InputEventKind;
  // A tap or key is released one frame after its press. The swipe goes down at frame 6, moves by
  // (10, 20) in each of frames 7, 8 and 9, and comes up at frame 10. One line ends in \r\n, and
  // the \r must not become part of the word.
  const InputScript script = ParseInputScript(
      "# a comment line\n"
      "0 screen 1024 768\n"
      "5 tap 10 20   # press, and release a frame later\n"
      "6 key Back\n"
      "6 swipe 0 0 30 60 3\n"
      "9 pause\r\n"
      "\n"
      "9 quit\n",
      "s.txt");
  ASSERT_EQ(script.error, "");
  InputEvent screen = InputEvent::Of(K::Screen, 0);
  screen.width = 1024;
  screen.height = 768;
  const std::vector<InputEvent> expected = {
      screen,
      Pointer(5, K::PointerDown, {10, 20}),
      Pointer(6, K::PointerUp, {10, 20}),  // the tap's release before the later lines of 6
      Key(6, K::KeyDown, KeyCode::Escape),
      Pointer(6, K::PointerDown, {0, 0}),
      Key(7, K::KeyUp, KeyCode::Escape),
      Pointer(7, K::PointerMove, {10, 20}),
      Pointer(8, K::PointerMove, {20, 40}),
      Pointer(9, K::PointerMove, {30, 60}),
      InputEvent::Of(K::Pause, 9),
      InputEvent::Of(K::Quit, 9),
      Pointer(10, K::PointerUp, {30, 60}),
  };
  // Events are sorted by frame, and within a frame the earlier line goes first: at frame 7 the
  // key's release precedes the swipe's first move. The swipe's release at frame 10 stays in the
  // list although the quit is at frame 9.
  EXPECT_EQ(script.events, expected);
}

TEST(InputScriptTest, BadLinesNameTheFileAndLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"no frame", "tap 1 2", "s.txt:1: the frame must be a whole number"},
      {"negative frame", "-3 tap 1 2", "s.txt:1: the frame must be"},
      {"huge frame", "999999999999999999999 tap 1 2", "s.txt:1: the frame must be"},
      {"no event", "\n4", "s.txt:2: a frame needs an event after it"},
      {"unknown event", "4 poke 1 2", "s.txt:1: unknown event 'poke'"},
      {"missing coordinate", "4 tap 1", "s.txt:1: tap takes X Y in pixels"},
      {"extra word", "4 tap 1 2 3", "s.txt:1: tap takes X Y in pixels"},
      {"not a number", "4 tap 1 two", "s.txt:1: X Y must be finite"},
      {"not finite", "4 move nan 2", "s.txt:1: X Y must be finite"},
      {"far off", "4 move 1e30 2", "s.txt:1: X Y must be finite"},
      {"swipe of no frames", "4 swipe 0 0 1 1 0", "s.txt:1: a swipe lasts from 1 to"},
      {"endless swipe", "4 swipe 0 0 1 1 100000", "s.txt:1: a swipe lasts from 1 to"},
      {"unknown key", "4 key Hyper", "s.txt:1: unknown key 'Hyper'"},
      {"key code out of range", "4 key Key99999", "s.txt:1: unknown key"},
      {"input at frame 0", "0 tap 1 2", "s.txt:1: frame 0 holds only"},
      {"store later", "3 store a int 1", "s.txt:1: store lines belong to frame 0"},
      {"store type", "0 store a long 1", "s.txt:1: a stored value is int, float or string"},
      {"store int", "0 store a int 1.5", "s.txt:1: an int value is a whole number"},
      {"bad escape", "0 store a%4 int 1", "s.txt:1: a % must start two hex digits"},
      {"screen size", "0 screen 0 720", "s.txt:1: a screen side is from 1 to"},
      {"out of order", "10 tap 1 2\n# fine\n9 key A", "s.txt:3: frame 9 comes after frame 10"},
      {"words after quit", "4 quit now", "s.txt:1: quit takes nothing more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const InputScript script = ParseInputScript(c.text, "s.txt");
    // rfind from position 0 can match only at the start, so this is a prefix test and the table
    // may leave out the end of a message.
    EXPECT_EQ(script.error.rfind(c.error, 0), 0u) << script.error;
    // An error leaves no events at all, even in the "out of order" row, where the first line was
    // good.
    EXPECT_TRUE(script.events.empty());
  }
}

TEST(InputScriptTest, FilesAreCheckedBeforeTheyAreRead) {
  const Testing::TempFolder folder("flumo-input-script-test");
  const std::filesystem::path& dir = folder.Path();
  EXPECT_NE(LoadInputScript(dir / "missing.txt").error.find((dir / "missing.txt").string()),
            std::string::npos);
  const auto big = dir / "big.txt";
  std::filesystem::remove(big);
  std::ofstream(big) << "1 tap 1 2\n";
  // Growing the file to one byte over the limit makes it too large without writing that much data.
  std::filesystem::resize_file(big, kMaxInputScriptBytes + 1);
  EXPECT_NE(LoadInputScript(big).error.find("larger than"), std::string::npos);
  // A pipe with no writer would block the run for ever if it were opened for reading.
  const auto pipe = dir / "pipe.txt";
  std::filesystem::remove(pipe);
  // mkfifo fails if the path exists, which is why any old pipe is removed first.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_NE(LoadInputScript(pipe).error.find("not a regular file"), std::string::npos);
  const auto good = dir / "good.txt";
  // The temporary stream closes at the end of this statement, so the text is on disk before it is
  // loaded. The single key line gives two events, a press and a release.
  std::ofstream(good) << "1 key Space\n";
  EXPECT_EQ(LoadInputScript(good).events.size(), 2u);
}

// What the recorder heard, written and read back, is the same events: taps, keys and swipes
// fold into one line only when they expand to exactly what was heard.
TEST(InputScriptTest, WrittenEventsReadBackTheSame) {
  using K = InputEventKind;
  InputEvent store = InputEvent::Of(K::Store, 0);
  // The space, '#', '%' and line break would each be read as script syntax if written plainly, so
  // they test the escapes in both name and value.
  store.name = "odd key #1";
  store.type = "string";
  store.value = "50% off\nnext line";
  InputEvent empty = store;
  empty.name = "empty";
  empty.value = "";
  // The list is in frame order, as the parser refuses a frame lower than the one before.
  const std::vector<InputEvent> events = {
      store,
      empty,
      Pointer(2, K::PointerDown, {0.1f, 719.9f}),  // a tap
      Pointer(3, K::PointerUp, {0.1f, 719.9f}),
      Pointer(4, K::PointerDown, {5, 5}),  // moved before its release: not a tap
      Pointer(5, K::PointerUp, {6, 5}),
      Pointer(6, K::PointerDown, {0, 0}),  // an even swipe
      Pointer(7, K::PointerMove, {1.f / 3, 0}),
      Key(7, K::KeyDown, KeyCode::F11),  // keys do not break a swipe
      Pointer(8, K::PointerMove, {2.f / 3, 0}),
      Pointer(9, K::PointerMove, {1, 0}),
      Key(9, K::KeyUp, KeyCode::F11),  // held two frames: not a key line
      Pointer(10, K::PointerUp, {1, 0}),
      Key(11, K::KeyDown, static_cast<KeyCode>(44)),
      Key(12, K::KeyUp, static_cast<KeyCode>(44)),
      InputEvent::Of(K::Unfocus, 12),
      InputEvent::Of(K::Resume, 13),
      InputEvent::Of(K::Quit, 13),
  };
  const std::string text = Written(events);
  // The short form 0.1 is enough, as it reads back to exactly the same float.
  EXPECT_NE(text.find("2 tap 0.1 719.9\n"), std::string::npos) << text;
  // The swipe line holds only the ends and the frame count; the moves at 1/3 and 2/3 are worked
  // out again when it is read, and must come out bit for bit equal.
  EXPECT_NE(text.find("6 swipe 0 0 1 0 3\n"), std::string::npos) << text;
  EXPECT_NE(text.find("11 key Key44\n"), std::string::npos) << text;
  // The release is at (6, 5), not (5, 5); a tap line would lose that move.
  EXPECT_NE(text.find("4 down 5 5\n"), std::string::npos) << text;
  EXPECT_NE(text.find("0 store odd%20key%20%231 string 50%25%20off%0Anext%20line\n"),
            std::string::npos)
      << text;
  const InputScript read = ParseInputScript(text, "r.txt");
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.events, events) << text;
}

class InputPlayerTest : public ::testing::Test {
 protected:
  // Input is static and outlives a test, so it is cleared on both sides: no held key or pointer
  // leaks in or out.
  InputPlayerTest() { Input::Reset(); }
  ~InputPlayerTest() override { Input::Reset(); }
};

// Played events pass the tap like a backend's, so a replay can be recorded again; the quit
// waits for the end of its frame.
TEST_F(InputPlayerTest, PlaysEachFrameAtItsStartAndQuitsAtTheEndOfItsFrame) {
  // The key release stands after the quit in the same frame, to show that a quit also stops the
  // events behind it.
  const InputScript script =
      ParseInputScript("2 tap 10 20\n3 pause\n3 keydown A\n3 quit\n3 keyup A\n", "s.txt");
  ASSERT_EQ(script.error, "");
  std::vector<std::string> heard;
  // The functions are given by position: the first hears pause, the fourth quit. The others stay
  // empty, so pointer and key events go straight to Input.
  InputPlayer player(script.events, {[&](bool paused) { heard.push_back(paused ? "pause" : "?"); },
                                     {},
                                     {},
                                     [&] { heard.push_back("quit"); },
                                     {},
                                     {},
                                     {}});
  long frame = 0;
  // The recorder takes the frame from this function, not from the player, so frame must be set
  // before each FrameStart.
  InputRecorder recorder([&] { return frame; });

  frame = 1;
  player.FrameStart(1);
  EXPECT_FALSE(Input::PointerHeld());
  player.FrameEnd(1);
  // This ends frame 1 for Input. Left out between frames 2 and 3, the tap's press and release
  // would fall in one frame and the release would not show yet.
  Input::BeginFrame();
  frame = 2;
  player.FrameStart(2);
  EXPECT_TRUE(Input::PointerPressed());
  EXPECT_EQ(Input::PointerPosition(), (Vector2{10, 20}));
  player.FrameEnd(2);
  Input::BeginFrame();
  frame = 3;
  player.FrameStart(3);
  EXPECT_TRUE(Input::PointerReleased());
  EXPECT_TRUE(Input::KeyPressed(KeyCode::A));
  // The quit has been reached by now but is held back until FrameEnd, so the frame can finish.
  EXPECT_EQ(heard, std::vector<std::string>{"pause"});
  player.FrameEnd(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"pause", "quit"}));
  EXPECT_TRUE(Input::KeyHeld(KeyCode::A));  // its release came after the quit

  // The pause went to the caller, not the tap: the runtime reports it there itself.
  const std::vector<InputEvent> expected = {
      Pointer(2, InputEventKind::PointerDown, {10, 20}),
      Pointer(3, InputEventKind::PointerUp, {10, 20}),
      Key(3, InputEventKind::KeyDown, KeyCode::A),
  };
  EXPECT_EQ(recorder.Events(), expected);
}

// Typed text keeps its spaces and '#' through the %XX escapes, is written back the same way, and
// reaches the caller in the frame of its line.
TEST_F(InputPlayerTest, TypedTextReachesTheCallerInItsFrame) {
  // The second line has no text after the word, so the whole script is refused; the good line is
  // parsed again by itself below.
  const InputScript script = ParseInputScript("4 text 73%2092%23\n5 text\n", "t.txt");
  EXPECT_EQ(script.error, "t.txt:2: text takes the typed text (a space, '#' or '%' as %XX)");
  const InputScript typed = ParseInputScript("4 text 73%2092%23\n", "t.txt");
  ASSERT_EQ(typed.error, "");
  ASSERT_EQ(typed.events.size(), 1u);
  EXPECT_EQ(typed.events[0].value, "73 92#");
  std::ostringstream written;
  WriteInputScript(written, typed.events);
  EXPECT_EQ(ParseInputScript(written.str(), "w.txt").events, typed.events) << written.str();

  std::vector<std::string> heard;
  InputPlayer::Application application;
  application.text = [&](const std::string& text) { heard.push_back(text); };
  InputPlayer player(typed.events, application);
  // Frame 3 comes before the event's frame, so nothing may be delivered yet.
  player.FrameStart(3);
  EXPECT_TRUE(heard.empty());
  player.FrameStart(4);
  EXPECT_EQ(heard, std::vector<std::string>{"73 92#"});
}

TEST_F(InputPlayerTest, PressesTheOverlayTookAreRecordedAndReplayedThroughItsSeam) {
  InputRecorder recorder([] { return 1L; });
  // With capture on, Input hides the press from the game, but the recorder still hears both the
  // press and the release.
  Input::SetPointerCapturedByOverlay(true);
  Input::PointerDown(3, 4);
  Input::PointerUp(3, 4);
  ASSERT_EQ(recorder.Events().size(), 2u);
  EXPECT_EQ(recorder.Events()[0].kind, InputEventKind::PointerDown);
  EXPECT_FALSE(Input::PointerHeld()) << "the game never saw the press";

  // Capture is lifted so that a press sent straight to Input would show. The final check can then
  // prove that the supplied function replaced that path.
  Input::SetPointerCapturedByOverlay(false);
  std::vector<Vector2> asked;
  InputPlayer::Application hands;
  hands.pointer_down = [&](float x, float y) { asked.push_back({x, y}); };
  InputPlayer player(recorder.Events(), hands);
  player.FrameStart(1);
  EXPECT_EQ(asked, (std::vector<Vector2>{{3, 4}})) << "the press goes where the backend's would";
  EXPECT_FALSE(Input::PointerPressed());
}

}  // namespace
}  // namespace Engine
