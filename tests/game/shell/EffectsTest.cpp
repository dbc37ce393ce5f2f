/*
 * Follows an award from Score::ScoreAnimation, through a label that flies up, to the moment its
 * points are added to the score. The label comes from the pool in Effects and goes back there on
 * landing, so the tests watch the labels in flight, the free count and the burnt total together.
 */
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Text.h"
#include "game/shell/Effects.h"
#include "game/shell/GlobalScore.h"
#include "game/shell/Score.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

class EffectsTest : public ShellFixture {
 protected:
  EffectsTest() { Start(); }
  static Score& Counter() { return *Score::GetInstance(); }
  static Effects& Pool() { return *Effects::GetInstance(); }
  // The labels of the pool now in flight.
  static std::vector<GlobalScore*> Flying() {
    std::vector<GlobalScore*> flying;
    for (GlobalScore* label : Pool().Owner().GetComponentsInChildren<GlobalScore>())
      flying.push_back(label);
    return flying;
  }
};

TEST_F(EffectsTest, AnAwardFloatsUpAndCountsWhenItLands) {
  Counter().ScoreAnimation(100);
  ASSERT_EQ(Flying().size(), 1u);
  GlobalScore& label = *Flying().front();
  const float start = label.GetTransform().Position().y;
  EXPECT_EQ(label.GetComponent<Engine::TextLabel>()->text, "+100");
  EXPECT_EQ(Counter().GetBurntKkal(), 0);
  EXPECT_EQ(Counter().score->GetText(), "0");
  RunSeconds(0.1);
  EXPECT_TRUE(Playing("Ozki"));

  // 1.1 seconds after the award the label is still up; at 1.3 it has landed, so the flight ends
  // between the two.
  RunSeconds(1.0);
  EXPECT_EQ(Counter().GetBurntKkal(), 0) << "still in flight";
  EXPECT_GT(label.GetTransform().Position().y, start + 1.5f);
  RunSeconds(0.2);
  EXPECT_EQ(Counter().GetBurntKkal(), 100);
  EXPECT_EQ(Counter().score->GetText(), "100");
  EXPECT_TRUE(Flying().empty());
  EXPECT_EQ(Pool().FreeCount(), Effects::POOL_SIZE);
}

TEST_F(EffectsTest, ASeventhAwardWhileSixFlyIsLost) {
  for (int i = 0; i < Effects::POOL_SIZE + 1; ++i) Counter().ScoreAnimation(5);
  EXPECT_EQ(Flying().size(), 6u);
  RunSeconds(1.3);
  // Six labels at 5 points each: the seventh award found no free label, and its points are gone.
  EXPECT_EQ(Counter().GetBurntKkal(), 30);
  Counter().ScoreAnimation(5);
  RunSeconds(1.3);
  EXPECT_EQ(Counter().GetBurntKkal(), 35) << "the pool is whole again";
}

TEST_F(EffectsTest, EachNewLabelDrawsOverTheOlderOnesWithItsTextOverItsPlate) {
  for (int i = 0; i < 3; ++i) Counter().ScoreAnimation(5);
  harness.RunFrames(1);
  int previous_text = -1000;
  for (GlobalScore* label : Flying()) {
    const auto& text = *label->GetComponent<Engine::TextLabel>();
    const auto& plate =
        *label->GetTransform().GetChild(0)->Owner().GetComponent<Engine::SpriteRenderer>();
    EXPECT_EQ(text.order, plate.order + 1);
    EXPECT_EQ(text.SortingLayer(), plate.SortingLayer());
    // The first label has none before it to compare with, which -1000 marks; a text at or below
    // START_SORTING_LAYER + 2 is not compared either. Otherwise, after a text at order 11, the
    // next plate has to be at 12 or more.
    if (previous_text > -1000 && text.order > GlobalScore::START_SORTING_LAYER + 2) {
      EXPECT_GT(plate.order, previous_text);
    }
    previous_text = text.order;
  }
}

}  // namespace
