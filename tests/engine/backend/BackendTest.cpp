/*
 * Runs a fake backend against a real Runtime and checks two things: the order of the steps inside
 * a frame, and which engine-wide services the backend installs and gives back. The backend and a
 * game component write to the same list of step names, so their interleaving can be compared as
 * one sequence. The fixture owns that list and publishes it through a global pointer. Each test
 * builds the backend after the fixture's runtime and lets it go first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/Http.h"
#include "engine/overlay/Overlay.h"
#include "engine/overlay/RecordingOverlay.h"
#include "engine/platform/FakeJavaBridge.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/TextMeasurer.h"
#include "engine/runtime/Runtime.h"

namespace Engine {
namespace {

// Global because the component is created by type alone, with no way to hand it a list. It is null
// outside a test, so no Recorder may be updated then.
std::vector<std::string>* g_steps = nullptr;

// Records where the game's own per-frame step falls among the backend's.
class Recorder : public Component {
 public:
  void Update() override { g_steps->push_back("update"); }
};

class WideMeasurer : public TextMeasurer {
 public:
  Vector2 Measure(std::string_view, float, bool) const override { return {99, 9}; }
  float LineHeight(float) const override { return 9; }
};

// A backend that fills every seam with something the test can see.
class FakeBackend final : public Backend {
 public:
  // Attaching waits for the constructor body: by then the members the overrides hand out exist,
  // and virtual calls reach this class and not the base.
  FakeBackend(Runtime& runtime, std::vector<std::string>& steps) : Backend(runtime), steps_(steps) {
    Attach();
  }
  // Detaching here, before the members are destroyed, keeps the engine from holding pointers to a
  // dead overlay or measurer.
  ~FakeBackend() override { Detach(); }

  long Run(long frames, const std::function<bool()>& stop = {}) override {
    return RunUnpaced(frames, stop);
  }

  PixelSize size{800, 600};
  RecordingOverlay overlay;
  WideMeasurer measurer;
  std::shared_ptr<FakeHttpTransport> http = std::make_shared<FakeHttpTransport>();
  std::shared_ptr<FakeJavaBridge> java = std::make_shared<FakeJavaBridge>();
  std::vector<std::string> opened;
  Mixer* audio = nullptr;

 private:
  void PumpEvents() override { steps_.push_back("events"); }
  void Present() override { steps_.push_back("present"); }
  PixelSize DrawableSize() const override { return size; }
  Overlay* TheOverlay() override { return &overlay; }
  const TextMeasurer* TheTextMeasurer() const override { return &measurer; }
  void OpenAudio(Mixer& mixer) override { audio = &mixer; }
  std::shared_ptr<HttpTransport> MakeHttpTransport() override { return http; }
  std::shared_ptr<JavaBridge> MakeJavaBridge() override { return java; }
  Application::UrlOpener MakeUrlOpener() override {
    return [this](const std::string& url) { opened.push_back(url); };
  }
  std::string PreferredLanguage() const override { return "Kazakh"; }

  std::vector<std::string>& steps_;
};

class BackendTest : public ::testing::Test {
 protected:
  BackendTest() { g_steps = &steps; }
  ~BackendTest() override { g_steps = nullptr; }

  // Declared before the runtime, so it is destroyed after it and outlives the components the
  // runtime may hold.
  std::vector<std::string> steps;
  Runtime runtime;
};

TEST_F(BackendTest, EventsComeBeforeTheGameAndDrawingAfterIt) {
  runtime.Scenes().Register("Start", [] { SceneObject::Create("r").AddComponent<Recorder>(); });
  FakeBackend backend(runtime, steps);
  runtime.Start();
  backend.Run(2);
  EXPECT_EQ(steps, (std::vector<std::string>{"events", "update", "present", "events", "update",
                                             "present"}));
}

TEST_F(BackendTest, AttachingInstallsEverySeamAndLeavingPutsBackWhatWouldDangle) {
  {
    FakeBackend backend(runtime, steps);
    EXPECT_EQ(&Overlay::Current(), &backend.overlay);
    // The fake measurer gives 99 for any text and size, so this number shows whose measurer
    // answered.
    EXPECT_EQ(TextMeasurer::Current().Measure("a", 10, false).x, 99);
    EXPECT_EQ(&JavaBridge::Current(), backend.java.get());
    EXPECT_NE(backend.audio, nullptr);
    EXPECT_EQ(SystemInfo::Language(), "Kazakh");
    EXPECT_EQ(Screen::Width(), 800);
    Application::OpenURL("https://example.org/");
    EXPECT_EQ(backend.opened, std::vector<std::string>{"https://example.org/"});
    Http::Get("https://example.org/");
    EXPECT_EQ(backend.http->RequestedUrls().size(), 1u);

    // A new size reaches the game in the frame it happens.
    backend.size = {1024, 768};
    backend.Step();
    EXPECT_EQ(Screen::Width(), 1024);
    EXPECT_EQ(Screen::Height(), 768);
  }
  // The backend and its overlay are gone by now, so the check is on the type of the replacement,
  // not on an address.
  EXPECT_NE(dynamic_cast<RecordingOverlay*>(&Overlay::Current()), nullptr);
  EXPECT_EQ(TextMeasurer::Current().LineHeight(10), FixedTextMeasurer().LineHeight(10));
  // The Step above left its own entries; clearing them means anything found after the next frame
  // came from that frame.
  steps.clear();
  runtime.Frame(1.0 / 60);
  EXPECT_TRUE(steps.empty()) << "a backend that left hears no more frames";
}

}  // namespace
}  // namespace Engine
