/*
 * Measures how long the trainer takes to encourage the player with one of five voice lines, first
 * while FunEffects is held back, then once it is allowed.
 */
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/format/Random.h"
#include "game/shell/FunEffects.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

class FunEffectsTest : public ShellFixture {
 protected:
  FunEffectsTest()
      : ShellFixture([] { Engine::SceneObject::Create("Fun").AddComponent<FunEffects>(); }) {
    // A fixed seed, set before the level starts, keeps the random choices the same from run to
    // run.
    Engine::Random::Seed(7);
    Start();
  }
  static bool Encouraging() {
    for (const char* line : {"hp-21", "hp-22", "hp-23", "hp-24", "hp-25"})
      if (Playing(line, true)) return true;
    return false;
  }
  // Seconds until the trainer encourages, or -1 within `limit`.
  double SecondsUntilEncouraged(double limit) {
    for (int frame = 0; frame < limit * 60; ++frame) {
      if (Encouraging()) return frame / 60.0;
      harness.RunFrames(1);
    }
    return -1;
  }
};

TEST_F(FunEffectsTest, EncouragesOnlyWhileAllowedAndAtMostEveryDelay) {
  EXPECT_EQ(SecondsUntilEncouraged(20), -1) << "not allowed";
  FunEffects::GetInstance()->isPossibleFunEffects = true;
  EXPECT_GE(SecondsUntilEncouraged(1), 0) << "more than 15 s since the start: at once";
  // Lets the first line end, or the next search would find it still playing. With these 4 seconds
  // the whole gap is 14 to 16 seconds.
  RunSeconds(4);
  const double next = SecondsUntilEncouraged(20);
  EXPECT_GT(next, 10);
  EXPECT_LT(next, 12);
}

}  // namespace
