#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/log/LogCapture.h"
#include "engine/overlay/Overlay.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Runtime.h"
#include "tests/engine/backend/sdl/Pixels.h"

namespace Engine::Testing {

// A started runtime in an SDL window drawn in memory, with a few sprites to draw.
class BackendFixture : public ::testing::Test {
 protected:
  BackendFixture() {
    // Tests run in parallel processes: each gets a folder of its own.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::temp_directory_path() /
           (std::string("flumo-sdl-") + test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(root);  // what an earlier run left
    std::filesystem::create_directories(root / "Sprites");
    Svg("bar", 200, 40, "#ff0000");
    Svg("square", 100, 100, "#00ff00");
    Svg("blue", 160, 160, "#0000ff");
    SpriteLibrary::Clear();
    Input::Reset();
  }
  ~BackendFixture() override {
    backend.reset();
    Overlay::Drawers().Clear();
    SpriteLibrary::Clear();
    Input::Reset();
  }

  // The dummy driver rather than offscreen, which leaves its graphics library's memory behind.
  static SdlSettings Windowless() {
    SdlSettings settings;
    settings.video_driver = "dummy";
    settings.audio_driver = "dummy";
    settings.vsync = false;
    return settings;
  }

  // Opens the window over a runtime whose start scene `build` fills, then starts it.
  void Open(std::function<void()> build, SdlSettings settings = Windowless()) {
    runtime = std::make_unique<Runtime>();
    Resources::SetRoot(root);  // after the runtime, which starts from the default resources
    runtime->Scenes().Register("Test", std::move(build));
    backend = std::make_unique<SdlBackend>(*runtime, std::move(settings));
    runtime->Start();
  }

  // Runs `frames` frames and returns the last one as saved to PNG.
  Pixels Capture(int frames = 3, int multiplier = 1) {
    const auto file = root / "frame.png";
    std::filesystem::remove(file);
    for (int i = 1; i <= frames; ++i) {
      if (i == frames) backend->RequestScreenshot(file, multiplier);
      backend->Step();
    }
    EXPECT_TRUE(backend->ScreenshotSaved());
    return Pixels::Load(file);
  }

  std::filesystem::path root;
  LogCapture log;
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<SdlBackend> backend;

 private:
  void Svg(const std::string& name, int w, int h, const std::string& fill) {
    std::ofstream(root / "Sprites" / (name + ".svg"))
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
        << "\"><rect width=\"" << w << "\" height=\"" << h << "\" fill=\"" << fill << "\"/></svg>";
  }
};

}  // namespace Engine::Testing
