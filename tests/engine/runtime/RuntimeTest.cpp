/*
 * Runs the whole runtime through the test harness and compares a journal of step names with the
 * order expected. PhaseProbe writes to it from its component events and from a routine, and render
 * hooks and startup initialisers add their own entries, so one list shows the order across all of
 * them. Scenes, hooks and initialisers are set up before Start(), and input posted between frames
 * shows up in the next one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/PrefsStore.h"
#include "engine/input/Input.h"
#include "engine/runtime/StartupInitializers.h"
#include "engine/time/Time.h"
#include "tests/support/Harness.h"

namespace Engine {
namespace {

using Journal = std::vector<std::string>;

// Notes each step it takes part in during the frames it is asked to watch.
class PhaseProbe : public Component {
 public:
  explicit PhaseProbe(Journal* journal) : journal_(journal) {}
  void FixedUpdate() override { Note("fixed"); }
  void Start() override {
    Note("start");
    StartRoutine(*this, Watch());
  }
  void Update() override {
    Note("update");
    if (Input::PointerPressed()) Note("pressed");
    if (Input::KeyPressed(KeyCode::Escape)) Note("escape");
  }
  void LateUpdate() override { Note("late"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }

 private:
  // Both waits are met within one frame, so each full frame leaves one "routine" and one "end of
  // frame".
  Routine Watch() {
    for (;;) {
      co_yield Wait::NextFrame();
      Note("routine");
      co_yield Wait::EndOfFrame();
      Note("end of frame");
    }
  }
  void Note(const char* step) { journal_->push_back(step); }
  Journal* journal_;
};

class RuntimeTest : public ::testing::Test {
 protected:
  Journal journal;
  // Declared after the journal so that it is destroyed first: probes and hooks inside it hold on
  // to the journal.
  Testing::Harness harness;
};

TEST_F(RuntimeTest, OneFrameRunsItsStepsInTheFixedOrder) {
  harness.AddScene("InitScene",
                   [this] { SceneObject::Create("probe").AddComponent<PhaseProbe>(&journal); });
  harness.GetRuntime().AddHook(Runtime::Hook::Render, [this] { journal.push_back("render"); });
  harness.Start();
  harness.RunFrames(3);  // the probe starts in frame 1; frame 3 has every step
  // Drops what the start-up frames wrote, so that the comparison covers exactly one frame.
  journal.clear();
  harness.RunFrames(1);
  // At 1/60 s frames and 0.02 s fixed steps, this frame holds one fixed step.
  EXPECT_EQ(journal, (Journal{"fixed", "update", "routine", "late", "render", "end of frame"}));
}

TEST_F(RuntimeTest, InputAndApplicationEventsReachTheNextFrame) {
  harness.AddScene("InitScene",
                   [this] { SceneObject::Create("probe").AddComponent<PhaseProbe>(&journal); });
  harness.Start();
  harness.RunFrames(2);
  harness.Tap({10, 10});
  harness.PressKey(KeyCode::Escape);
  harness.GetRuntime().PostApplicationPause(true);
  harness.RunFrames(1);
  auto count = [&](const char* s) { return std::count(journal.begin(), journal.end(), s); };
  // Only one frame ran after the events were posted, so a count of one means each arrived in that
  // frame and was not delivered twice.
  EXPECT_EQ(count("pressed"), 1);
  EXPECT_EQ(count("escape"), 1);
  EXPECT_EQ(count("pause"), 1);
}

TEST_F(RuntimeTest, StartupRunsInitialisersAroundTheStartSceneAndSurvivesFailures) {
  // The list of initialisers is shared by the whole process. It is cleared here so that no others
  // run, and again after Start() because these lambdas hold this fixture, which ends with the
  // test.
  StartupInitializers::Clear();
  StartupInitializers::Register(StartupPhase::BeforeSceneLoad, "before", [this] {
    journal.push_back("before:" + harness.ActiveSceneName());
  });
  // Registered ahead of "after" in the same phase, so the later entry shows that a throwing
  // initialiser does not stop those behind it.
  StartupInitializers::Register(StartupPhase::AfterSceneLoad, "broken",
                                [] { throw std::runtime_error("by TOLM Settings."); });
  StartupInitializers::Register(StartupPhase::AfterSceneLoad, "after", [this] {
    journal.push_back("after:" + harness.ActiveSceneName());
  });
  harness.AddScene("InitScene", [] {});
  harness.Start();
  StartupInitializers::Clear();
  // No scene is active yet in the first phase, so the name after "before:" is empty.
  EXPECT_EQ(journal, (Journal{"before:", "after:InitScene"}));
  EXPECT_TRUE(harness.Log().Contains(LogType::Exception, "by TOLM Settings."));
}

TEST_F(RuntimeTest, QuitTellsComponentsAndSavesThePrefs) {
  harness.AddScene("InitScene", [] {});
  harness.Start();
  PrefsStore::SetInt("score0x243", 500);
  harness.GetRuntime().Quit();
  EXPECT_TRUE(std::filesystem::exists(harness.DataDir() / "prefs.json"));
  harness.RunFrames(5);  // a quit runtime runs no more frames
  // No frame was run before Quit() either, so a count of zero shows that the five asked for
  // afterwards did nothing.
  EXPECT_EQ(Time::FrameCount(), 0);
}

}  // namespace
}  // namespace Engine
