/*
 * Tests two buttons that lead out of the game: one opens a set address, the other the store page
 * when an update is known. Clicks go through the UI fixture, and the platform's list of opened
 * addresses shows the outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/content/PrefsStore.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "services/CheckVersionModule.h"
#include "services/ui/OpenURL.h"
#include "services/ui/UpdateAppButton.h"
#include "tests/ui/UiKitFixture.h"

namespace TOLM {
namespace {

using Engine::LogType;

class ServiceButtonsTest : public UiKitFixture {
 protected:
  ServiceButtonsTest() {
    Engine::Application::SetIdentifier("com.tolm.flumo");
    Engine::Application::SetVersion("1.2.3");
  }
  Engine::SceneObject& UpdateButton() {
    Engine::SceneObject& element = MakeElement("Update");
    element.AddComponent<Engine::Button>();
    element.AddComponent<UpdateAppButton>();
    // One frame lets the new components start before the test looks at them or clicks.
    harness.RunFrames(1);
    return element;
  }
};

TEST_F(ServiceButtonsTest, OpenUrlHandsOnlyCheckedAddressesToThePlatform) {
  auto& open = MakeElement("Site").AddComponent<OpenURL>();
  harness.RunFrames(1);
  // The first click uses the address the component starts with; the second uses the replaced one,
  // which is refused and logged.
  Click();
  open.URL = "javascript:alert(1)";
  Click();
  EXPECT_THAT(Engine::Application::OpenedUrls(), testing::ElementsAre("https://tolm.example"));
  EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Error, "javascript:alert(1)"));
}

TEST_F(ServiceButtonsTest, TheUpdateButtonShowsOnlyWhileAnUpdateIsKnownOnAndroid) {
  EXPECT_FALSE(UpdateButton().ActiveSelf());

  harness.SetPlatform(Engine::RuntimePlatform::Android);
  Engine::SceneObject& waiting = UpdateButton();
  EXPECT_FALSE(waiting.ActiveSelf());
  // No frame runs between this call and the check, so the waiting button must react to the event
  // itself.
  CheckVersionModule::CompareVersion("1.2.4");
  EXPECT_TRUE(waiting.ActiveSelf());

  Engine::SceneObject& known = UpdateButton();
  EXPECT_TRUE(known.ActiveSelf());
  // The button shown late answers a click once, like any other.
  known.SetActive(false);
  // With the second button hidden, this click reaches the one that appeared late.
  Click();
  ASSERT_EQ(Engine::Application::OpenedUrls().size(), 1u);
  EXPECT_THAT(Engine::Application::OpenedUrls()[0],
              testing::StartsWith("market://details?id=com.tolm.flumo"));
}

}  // namespace
}  // namespace TOLM
