/*
 * Plays the rate-me question through the whole game: taps on stars and buttons reach RateMeModule,
 * which counts the answer, tells the close handler and, after a positive one, opens a page.
 * RateMeSceneTest goes to the scene directly and listens with its own handler. RateMeOfferTest
 * gets there by leaving a level and checks that the answer leads on to the map.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/PrefsStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/TOLMSettings.h"
#include "game/GameSetup.h"
#include "game/autoplay/SceneWatch.h"
#include "game/progress/AppData.h"
#include "scenes/SceneLoader.h"
#include "scenes/rateme/RateMeModule.h"
#include "tests/support/Harness.h"
#include "tests/support/ObjectNamed.h"

namespace {

using RateMePlugin::RateMeModule;

// The game on Android, settled in the rate-me scene the way the offer opens it.
class RateMeSceneTest : public ::testing::Test {
 protected:
  // Platform and network are set before the game starts, and the handler is registered before the
  // dialogue is shown, so a close after that is counted.
  RateMeSceneTest() {
    harness.SetPlatform(Engine::RuntimePlatform::Android);
    harness.SetReachability(Engine::NetworkReachability::LocalNetwork);
    SetUpGame(harness.GetRuntime());
    harness.Start();
    Settle("MainMenu");
    RateMeModule::OnCloseDialogue(Closed());
    // An EXPECT, since gtest's ASSERT macros cannot be used in a constructor; Settle can use one
    // because it is a void method.
    EXPECT_TRUE(RateMeModule::ShowDialogue(true, true, true));
    TOLM::SceneLoader::SwitchToScene(TOLM::Scenes::RateMeScene);
    Settle("RateMeScene");
  }
  ~RateMeSceneTest() override { AppData::ResetInstance(); }

  void Settle(const std::string& scene) {
    ASSERT_TRUE(harness.RunUntil([&] { return SceneWatch::SettledIn(scene); })) << scene;
  }
  TOLM::SafeEvent<bool>::Handler Closed() {
    return TOLM::SafeEvent<bool>::Handler::Keyed(this, [this](bool positive) {
      ++closes;
      last_positive = positive;
    });
  }

  static Engine::SceneObject& Find(const std::string& name) { return Testing::ObjectNamed(name); }
  void Tap(const std::string& name) {
    Engine::Vector2 corners[4];
    // Corners 0 and 2 lie opposite each other, so half their sum is the middle of the control.
    Engine::RectTransform::Of(Find(name).GetTransform())->GetWorldCorners(corners);
    harness.Tap((corners[0] + corners[2]) * 0.5f);
    harness.RunFrames(2);
  }
  static float StarAlpha(int star) {
    return Find("Star" + std::to_string(star)).GetComponent<Engine::Image>()->color.a;
  }
  static std::size_t Opened() { return Engine::Application::OpenedUrls().size(); }

  Testing::Harness harness;
  int closes = 0;
  bool last_positive = false;
};

TEST_F(RateMeSceneTest, AFourthStarLightsFourAndRatesByItselfASecondLater) {
  EXPECT_FALSE(Find("RateButton").GetComponent<Engine::Button>()->Interactable());
  Tap("Star4");
  for (int star = 1; star <= 5; ++star) {
    SCOPED_TRACE(star);
    EXPECT_FLOAT_EQ(StarAlpha(star), star <= 4 ? 1.0f : 100.0f / 255.0f);
  }
  EXPECT_TRUE(Find("RateButton").GetComponent<Engine::Button>()->Interactable());
  EXPECT_EQ(closes, 0);
  // 61 frames are just over a second at 60 frames a second; the two frames run by Tap were too few
  // for the rating to fire.
  harness.RunFrames(61);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(last_positive);
  EXPECT_EQ(RateMeModule::PositiveCount(), 1);
  EXPECT_EQ(Engine::PrefsStore::GetInt(RateMeModule::kPositiveKey), 1);
  EXPECT_EQ(Opened(), 1u);
  EXPECT_FALSE(RateMeModule::IsVisible());
  EXPECT_FALSE(RateMeModule::IsValidEvaluation());
}

// A rate or a close within the second after a positive star used to count and open twice.
TEST_F(RateMeSceneTest, RateOrCloseRightAfterAPositiveStarCountsOnce) {
  for (const char* button : {"RateButton", "CloseButton"}) {
    SCOPED_TRACE(button);
    // Both rounds share one scene, so counts, prefs and opened URLs are cleared by hand. The
    // platform is set again after Application::Reset, and the handler is registered again after
    // the module's Reset.
    RateMeModule::Reset();
    Engine::PrefsStore::DeleteAll();
    Engine::Application::Reset();
    harness.SetPlatform(Engine::RuntimePlatform::Android);
    RateMeModule::OnCloseDialogue(Closed());
    closes = 0;
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, true));
    Tap("Star5");
    Tap(button);
    // Two seconds go past the moment when the star would have rated by itself, so a second count
    // would show up below.
    harness.RunFrames(120);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(RateMeModule::PositiveCount(), 1);
    EXPECT_EQ(RateMeModule::ClosedCount(), 0);
    EXPECT_EQ(Opened(), 1u);
  }
}

TEST_F(RateMeSceneTest, ANegativeStarThenRateCountsANegativeRating) {
  Tap("Star2");
  Tap("RateButton");
  harness.RunFrames(120);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(last_positive);
  EXPECT_EQ(RateMeModule::NegativeCount(), 1);
  EXPECT_EQ(Opened(), 0u);
  EXPECT_TRUE(RateMeModule::IsValidEvaluation());
}

TEST_F(RateMeSceneTest, ClosingWithoutAStarCountsAClosing) {
  Tap("CloseButton");
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(RateMeModule::ClosedCount(), 1);
  EXPECT_EQ(Engine::PrefsStore::GetInt(RateMeModule::kClosedKey), 1);
}

TEST_F(RateMeSceneTest, CloseWithNobodyListeningGoesToTheFirstScene) {
  // Reset drops the handler the constructor registered, so the module has to find the way out
  // itself.
  RateMeModule::Reset();
  Tap("CloseButton");
  Settle("MainMenu");
}

}  // namespace

namespace {

// Leaving a rate-me level on Android with the network up goes by way of the question.
TEST(RateMeOfferTest, LeavingAJumpRopeLevelAsksFirstAndThenGoesOnToTheMap) {
  Testing::Harness harness;
  harness.SetPlatform(Engine::RuntimePlatform::Android);
  harness.SetReachability(Engine::NetworkReachability::LocalNetwork);
  SetUpGame(harness.GetRuntime());
  harness.Start();
  // Returns the result to the ASSERT in the test body, which then ends the test; an ASSERT inside
  // a helper would only leave the helper.
  const auto settle = [&](const std::string& scene) {
    return harness.RunUntil([&] { return SceneWatch::SettledIn(scene); });
  };
  ASSERT_TRUE(settle("MainMenu"));
  TOLM::SceneLoader::SwitchToScene(TOLM::Scenes::JumpRopeScene);
  ASSERT_TRUE(settle("JumpRopeScene"));
  // The map is asked for, but the rate-me scene comes first; the map has to follow by itself after
  // the answer.
  TOLM::SceneLoader::SwitchToScene(TOLM::Scenes::MapScene);
  ASSERT_TRUE(settle("RateMeScene"));
  EXPECT_EQ(RateMeModule::ShownThisRun(), 1);
  for (const char* control : {"Star2", "RateButton"}) {
    Engine::Vector2 corners[4];
    for (const auto& object : Engine::World::Current().Objects())
      if (object->Name() == control)
        Engine::RectTransform::Of(object->GetTransform())->GetWorldCorners(corners);
    harness.Tap((corners[0] + corners[2]) * 0.5f);
    harness.RunFrames(2);
  }
  ASSERT_TRUE(settle("MapScene"));
  EXPECT_EQ(RateMeModule::NegativeCount(), 1);
  EXPECT_EQ(RateMeModule::PositiveCount(), 0);
  AppData::ResetInstance();
}

}  // namespace
