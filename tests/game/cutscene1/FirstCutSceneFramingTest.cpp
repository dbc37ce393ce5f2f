#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/runtime/StartupInitializers.h"
#include "game/GameSetup.h"
#include "game/cutscene1/EventsHolder.h"
#include "game/progress/AppData.h"
#include "tests/game/cutscene1/FirstCutSceneFixture.h"
#include "tests/support/Harness.h"

namespace {

using Shot = EventsHolder::Shot;

constexpr long kSampleFrames = 15;

struct Sample {
  Shot shot;
  float size;  // over the size the camera was framed to
};

struct Story {
  float framed_size;
  std::vector<Sample> samples;
};

// The whole story on a width × height screen, with the camera's size sampled as it goes.
Story Watch(int width, int height) {
  Story story{};
  {
    Testing::Harness harness;
    harness.SetScreenSize(width, height);
    Engine::StartupInitializers::Clear();
    SetUpGame(harness.GetRuntime());
    FirstCutSceneFixture::OpenStory(harness);
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
      ADD_FAILURE() << "the story has no camera";
      return story;
    }
    story.framed_size = camera->orthographic_size;
    while (harness.ActiveSceneName() == "FirstCutScene" && EventsHolder::GetInstance() &&
           story.samples.size() < 1000) {
      story.samples.push_back({EventsHolder::GetInstance()->CurrentShot(),
                               Engine::Camera::Main()->orthographic_size / story.framed_size});
      harness.RunFrames(kSampleFrames);
    }
  }
  AppData::ResetInstance();
  return story;
}

struct Screen {
  const char* name;
  int width;
  int height;
};

// Every shot aims and zooms the camera; on screens of other shapes each must keep the wider view
// the framing gave, zooming by the same share as at 16:9.
TEST(FirstCutSceneFramingTest, EveryShotKeepsTheFramingOnScreensOfOtherShapes) {
  const Story reference = Watch(1280, 720);
  ASSERT_FLOAT_EQ(reference.framed_size, EventsHolder::VIEW_SIZE);
  ASSERT_GT(reference.samples.size(), 100u);
  ASSERT_EQ(reference.samples.back().shot, Shot::House);

  for (const Screen screen : {Screen{"4:3", 1024, 768}, Screen{"1:1", 1080, 1080}}) {
    SCOPED_TRACE(screen.name);
    const Story story = Watch(screen.width, screen.height);
    EXPECT_GT(story.framed_size, EventsHolder::VIEW_SIZE * 1.1f) << "the view was not widened";
    ASSERT_EQ(story.samples.size(), reference.samples.size());
    int wrong = 0;
    for (std::size_t i = 0; i < story.samples.size(); ++i) {
      const Sample& want = reference.samples[i];
      const Sample& got = story.samples[i];
      ASSERT_EQ(got.shot, want.shot) << "sample " << i;
      if (std::abs(got.size - want.size) > 1e-3f && wrong++ < 5)
        ADD_FAILURE() << "sample " << i << " in shot " << static_cast<int>(got.shot) << ": "
                      << got.size << " of the framed size, " << want.size << " at 16:9";
    }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
