/*
 * Shows the update request twice, first as a plain question and then insisting, and presses cancel
 * each time. Cancel goes through the button of the current warning panel, and a quit must be
 * requested in the second round alone.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "services/ui/UpdateOffer.h"
#include "tests/ui/UiKitFixture.h"
#include "ui/UiTemplates.h"
#include "ui/WarningPanel.h"

namespace TOLM {
namespace {

class UpdateOfferTest : public UiKitFixture {
 protected:
  UpdateOfferTest() {
    RegisterUiTemplates();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  }
  void Cancel() {
    ASSERT_TRUE(WarningPanel::Current());
    WarningPanel::Current()->cancel_button->onClick.Invoke();
    harness.RunFrames(2);
  }
};

// After the grace days a player who refuses the update may not play on.
TEST_F(UpdateOfferTest, CancelClosesTheRequestUntilItInsistsThenItQuits) {
  // The plain round comes first, so its check cannot meet a quit request left by the insisting
  // one.
  for (const bool insist : {false, true}) {
    SCOPED_TRACE(insist);
    UpdateOffer::Show(insist);
    harness.RunFrames(60);
    ASSERT_TRUE(WarningPanel::IsShown());
    EXPECT_EQ(WarningPanel::Current()->tigle_text->GetText(), "Update is available!");
    Cancel();
    EXPECT_EQ(Engine::Application::IsQuitRequested(), insist);
    harness.RunFrames(60);
    // Clears the panel and gives it time to close before the next round.
    WarningPanel::Hide();
    harness.RunFrames(60);
  }
}

}  // namespace
}  // namespace TOLM
