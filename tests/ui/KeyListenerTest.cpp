/*
 * Presses keys frame by frame and checks which reach KeyListener's subscribers. A key gets through
 * when it is on the watch list, a handler is subscribed and no blocking condition holds. The
 * listener's agent component does the checking and is enabled just while it has both keys and
 * handlers, so the tests change the two in different orders.
 */
#include <vector>

#include "engine/input/KeyCode.h"
#include "scenes/SceneLoaderBase.h"
#include "tests/ui/UiKitFixture.h"
#include "ui/KeyListener.h"

namespace TOLM {
namespace {

using Engine::KeyCode;

class KeyListenerTest : public UiKitFixture {
 protected:
  void Press(KeyCode key) {
    harness.PressKey(key);
    harness.RunFrames(1);
  }
  std::vector<KeyCode> heard;
  // Kept as a member so that the same handler can be subscribed and later taken off again.
  KeyListener::Handler record = [this](KeyCode key) { heard.push_back(key); };
};

TEST_F(KeyListenerTest, OnlyWatchedKeysReachTheHandlers) {
  KeyListener::OnKeyPressed(record);
  // Back is heard without an AddKey, so it is watched from the start; the Space that follows is
  // not yet.
  Press(KeyCode::Back);
  Press(KeyCode::Space);
  KeyListener::AddKey(KeyCode::Space);
  // Adding a key twice must leave one entry, or one press would be reported twice and one
  // RemoveKey would not be enough.
  KeyListener::AddKey(KeyCode::Space);
  Press(KeyCode::Space);
  KeyListener::RemoveKey(KeyCode::Back);
  Press(KeyCode::Back);
  EXPECT_EQ(heard, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Space}));
  EXPECT_EQ(KeyListener::agent->keys_to_check, std::vector<KeyCode>{KeyCode::Space});
}

TEST_F(KeyListenerTest, TheCheckRunsOnlyWithHandlersAndKeys) {
  KeyListener::AddKey(KeyCode::Back);
  EXPECT_FALSE(KeyListener::agent->Enabled());
  KeyListener::OnKeyPressed(record);
  EXPECT_TRUE(KeyListener::agent->Enabled());
  KeyListener::RemoveKey(KeyCode::Back);
  EXPECT_FALSE(KeyListener::agent->Enabled());
  KeyListener::AddKey(KeyCode::Escape);
  EXPECT_TRUE(KeyListener::agent->Enabled());
  // The false argument unsubscribes; a key is still watched, but with nobody to tell the check
  // switches off.
  KeyListener::OnKeyPressed(record, false);
  EXPECT_FALSE(KeyListener::agent->Enabled());
  Press(KeyCode::Back);
  EXPECT_TRUE(heard.empty());
}

TEST_F(KeyListenerTest, AddKeyWithAHandlerSubscribesIt) {
  KeyListener::AddKey(KeyCode::F, record);
  Press(KeyCode::F);
  EXPECT_EQ(heard, std::vector<KeyCode>{KeyCode::F});
}

// At namespace scope so that the lambda given to BlockWhile can read it without a capture.
bool keys_blocked = false;

TEST_F(KeyListenerTest, NoKeyIsReportedWhileTheBlockingConditionHolds) {
  keys_blocked = true;
  KeyListener::BlockWhile([] { return keys_blocked; });
  KeyListener::OnKeyPressed(record);
  Press(KeyCode::Back);
  EXPECT_TRUE(heard.empty());
  // The condition is asked again at each press, so flipping the variable is enough to unblock.
  keys_blocked = false;
  Press(KeyCode::Back);
  EXPECT_EQ(heard, std::vector<KeyCode>{KeyCode::Back});
}

// The scenes' start-up blocks keys on the loader's switch.
TEST_F(KeyListenerTest, TheBackKeyDuringASceneSwitchReachesNobody) {
  std::vector<KeyCode> other;
  KeyListener::OnKeyPressed(record);
  KeyListener::OnKeyPressed([&](KeyCode key) { other.push_back(key); });
  ASSERT_TRUE(SceneManagement::SceneLoaderBase::SwitchToScene("MapScene"));
  // One frame starts the switch without finishing it, as the next assertion makes sure.
  harness.RunFrames(1);
  ASSERT_TRUE(SceneManagement::SceneLoaderBase::IsLoadingLevel());
  Press(KeyCode::Back);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(other.empty());

  RunUntilIdle();
  Press(KeyCode::Back);
  // A single entry shows that the subscription outlived the switch and that the earlier press was
  // dropped, not held back for later.
  EXPECT_EQ(heard, std::vector<KeyCode>{KeyCode::Back});
  EXPECT_EQ(other, std::vector<KeyCode>{KeyCode::Back});
}

}  // namespace
}  // namespace TOLM
