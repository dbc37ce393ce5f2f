/*
 * Checks that toggles in a group switch each other off, by tap and by code, and that a toggle
 * without a group simply flips. The fixture puts three toggles in one group and records every
 * change in `log` as index and sign, "2+" for the third turning on. The tests run one Frame()
 * first so that the group can start, then clear the log so that start-up events don't count.
 */
#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

class ToggleTest : public UiFixture {
 protected:
  ToggleTest() : canvas(MakeCanvas()) {
    group = &canvas.Owner().AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      Image& image = MakeImage("Toggle", *canvas.Element(),
                               {-200.0f + 200.0f * static_cast<float>(i), 0}, {100, 100});
      Toggle& toggle = image.Owner().AddComponent<Toggle>();
      toggle.graphic = &MakeImage("Mark", image.GetTransform(), {}, {20, 20});
      toggle.SetGroup(group);
      toggle.onValueChanged.Add(
          [this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
      toggles.push_back(&toggle);
    }
  }
  // The screen centre of a toggle: canvas offsets -200, 0 and 200 from the middle at 640 give 440,
  // 640 and 840.
  Vector2 At(int i) const { return {440.0f + 200.0f * static_cast<float>(i), 360}; }
  std::vector<bool> States() const {
    std::vector<bool> out;
    for (const Toggle* t : toggles) out.push_back(t->IsOn());
    return out;
  }

  Canvas& canvas;
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  std::vector<std::string> log;
};

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
  Frame();  // the group starts and turns the first one on
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  log.clear();

  Tap(At(2));
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  // The order matters: the old toggle reports off before the new one reports on.
  EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));

  Tap(At(2));  // the last one on stays on
  EXPECT_TRUE(toggles[2]->IsOn());
  // Only with this flag may a tap on the active toggle leave the group with none on.
  group->allow_switch_off = true;
  Tap(At(2));
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(toggles[2]->graphic->RenderAlpha(), 0);
}

TEST_F(ToggleTest, WithoutNotifyChangesStateSilentlyEverywhere) {
  Frame();
  log.clear();
  // The group still acts, so toggle 0 goes off as well, and neither change is reported.
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(toggles[1]->graphic->RenderAlpha(), 1);
  EXPECT_EQ(toggles[0]->graphic->RenderAlpha(), 0);

  toggles[0]->SetIsOn(true);
  EXPECT_EQ(log, (std::vector<std::string>{"1-", "0+"}));
}

TEST_F(ToggleTest, WithoutAGroupAClickFlips) {
  Frame();
  toggles[1]->SetGroup(nullptr);
  log.clear();
  // Toggle 1 was off when it left the group, so the first tap turns it on and the second off.
  Tap(At(1));
  Tap(At(1));
  EXPECT_EQ(log, (std::vector<std::string>{"1+", "1-"}));
  EXPECT_TRUE(toggles[0]->IsOn());  // the group never heard of it
}

}  // namespace
}  // namespace Engine
