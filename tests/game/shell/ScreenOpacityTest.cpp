/*
 * Checks the dimmer laid over the screen: it blocks from the call that darkens it until the fade
 * back has reached zero, and a second dimmer is turned away with the first left in place.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/shell/ScreenOpacity.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

class ScreenOpacityTest : public ShellFixture {
 protected:
  ScreenOpacityTest() { Start(); }
  static ScreenOpacity& Dimmer() { return *ScreenOpacity::GetInstance(); }
  static float Alpha() { return Dimmer().screenOpacity->color.a; }
};

TEST_F(ScreenOpacityTest, DarkensWhileBlockingAndUnblocksOnlyWhenClearAgain) {
  EXPECT_FALSE(Dimmer().IsBlocked());
  Dimmer().MakeSmoothDarker(0.3f, 1);
  // No frame has run yet: blocking starts with the call, not with the fade.
  EXPECT_TRUE(Dimmer().IsBlocked());
  RunSeconds(0.5);
  EXPECT_GT(Alpha(), 0.05f);
  EXPECT_LT(Alpha(), 0.3f);
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(Alpha(), 0.3f);
  Dimmer().MakeSmoothNormal(0.5f);
  // 0.4 of the 0.5 seconds: the fade is nearly done, but the screen is still blocked.
  RunSeconds(0.4);
  EXPECT_TRUE(Dimmer().IsBlocked()) << "still fading";
  RunSeconds(0.2);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_FALSE(Dimmer().IsBlocked());
}

TEST_F(ScreenOpacityTest, ASecondOneIsRefusedAndTheFirstStays) {
  ScreenOpacity& first = Dimmer();
  Engine::SceneObject::Create("Second").AddComponent<ScreenOpacity>();
  EXPECT_TRUE(
      harness.Log().ContainsSubstring(Engine::LogType::Exception, "multiple screenOpacity"));
  EXPECT_EQ(&Dimmer(), &first);
}

}  // namespace
