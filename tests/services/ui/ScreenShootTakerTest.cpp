/*
 * Tests screenshots taken by hotkey, one key for a series of resolutions and the other for the
 * current screen. Key presses and frames drive the taker, and the capture requests, the log and
 * the shutter callback show what it did.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/DataFolders.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenCapture.h"
#include "services/ui/ScreenShootTaker.h"
#include "tests/ui/UiKitFixture.h"

namespace TOLM {
namespace {

using Engine::KeyCode;
using Engine::LogType;

std::vector<std::string> FileEndings() {
  std::vector<std::string> endings;
  for (const auto& request : Engine::ScreenCapture::Requests()) {
    const std::string name = request.file.filename().string();
    // Keeps the name from the opening bracket on, dropping the part before it; the name must
    // contain one, or substr throws.
    endings.push_back(name.substr(name.find('(')) + " x" + std::to_string(request.multiplier));
  }
  return endings;
}

class ScreenShootTakerTest : public UiKitFixture {
 protected:
  ScreenShootTakerTest() {
    harness.SetScreenSize(720, 1280);
    // The taker is a member and so already exists when the constructor body sets its callback.
    taker->OnScreenShutter = [this](bool on) { shutter.push_back(on); };
  }
  std::shared_ptr<ScreenShootTaker> taker =
      ScreenShootTaker::Create(KeyCode::F11, KeyCode::F12, true);
  std::vector<bool> shutter;
};

TEST_F(ScreenShootTakerTest, APortraitSeriesWithLockedAspectsSkipsTheWiderResolutions) {
  harness.PressKey(KeyCode::F11);
  harness.PressKey(KeyCode::F11);  // during the series: nothing more
  harness.RunFrames(20);
  // With the multiplier 2, 1242x2208 is a screen of 621x1104, whose ratio 0.5625 equals that of
  // 720x1280. The skipped 621x1344 has about 0.462.
  EXPECT_THAT(FileEndings(), testing::ElementsAre("(720x1280).png x1", "(1242x2208).png x2"));
  for (const auto& request : Engine::ScreenCapture::Requests()) {
    EXPECT_EQ(request.file.parent_path(), Engine::DataFolders::Data());
    EXPECT_THAT(request.file.filename().string(), testing::StartsWith("Sccreenshot_"));
  }
  EXPECT_TRUE(harness.Log().Contains(LogType::Warning,
                                     "The current aspect ratio[0.5625] is too different from the "
                                     "required (621x1344)[0.46205357]"));
  EXPECT_EQ(harness.Log().Count(LogType::Warning), 2u);
  // The series changes the screen size, so the starting size must be back at its end.
  EXPECT_EQ(Engine::Screen::Width(), 720);
  EXPECT_EQ(Engine::Screen::Height(), 1280);
  EXPECT_THAT(shutter, testing::ElementsAre(true, false));
  EXPECT_TRUE(taker->canGetShot);
}

TEST_F(ScreenShootTakerTest, ThePlainHotkeyCapturesTheScreenAsItIs) {
  harness.PressKey(KeyCode::F12);
  harness.RunFrames(1);
  EXPECT_THAT(FileEndings(), testing::ElementsAre("(720x1280).png x1"));
  // The shutter callback belongs to the series; a single capture does not raise it.
  EXPECT_TRUE(shutter.empty());
}

}  // namespace
}  // namespace TOLM
