/*
 * Checks that a button's picture fades to green, red or its own colour while IsActive() follows
 * the last request. Each wait of 0.6 s gives a fade time to finish.
 */
#include "game/indicators/SwitchingGameButton.h"
#include "tests/game/indicators/IndicatorFixture.h"

namespace {

constexpr Engine::Color kGreen{0, 1, 0, 1};
constexpr Engine::Color kRed{1, 0, 0, 1};
constexpr Engine::Color kOwn{0.9f, 0.7f, 0.3f, 1};

class SwitchingGameButtonTest : public IndicatorFixture {
 protected:
  SwitchingGameButtonTest()
      : picture(MakePicture(kOwn)), button(picture.Owner().AddComponent<SwitchingGameButton>()) {}
  Engine::Image& picture;
  SwitchingGameButton& button;
};

TEST_F(SwitchingGameButtonTest, TurnsGreenRedAndBackToItsOwnColour) {
  button.TurnActive();
  RunSeconds(0.2);
  // Repeats the request in mid-fade, which must still end on plain green.
  button.TurnActive();
  RunSeconds(0.6);
  EXPECT_EQ(picture.color, kGreen);
  EXPECT_TRUE(button.IsActive());
  button.TurnNotActive();
  RunSeconds(0.6);
  EXPECT_EQ(picture.color, kRed);
  EXPECT_FALSE(button.IsActive());
  button.ResetToDefault();
  RunSeconds(0.6);
  EXPECT_EQ(picture.color, kOwn);
  EXPECT_FALSE(button.IsActive());
}

TEST_F(SwitchingGameButtonTest, TheLatestChangeWinsOverOneStillUnderWay) {
  button.TurnNotActive();
  // The red fade is still running at 0.4 s; it must not paint over the green one.
  RunSeconds(0.4);
  button.TurnActive();
  RunSeconds(0.6);
  EXPECT_EQ(picture.color, kGreen);
}

}  // namespace
