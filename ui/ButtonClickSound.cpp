/*
 * Passes a click on to the ClickFeedback delegates; one that is not installed is skipped, so that
 * effect is simply missing.
 */
#include "ui/ButtonClickSound.h"

#include "foundation/TOLMSettings.h"
#include "ui/ClickFeedback.h"

namespace TOLM {

void ButtonClickSound::Click(const Engine::PointerEventData& /*pointer*/) {
  if (ClickFeedback::play_ignoring_pause)
    ClickFeedback::play_ignoring_pause(TOLMSettings::settings().click_btn_sound);
  if (ClickFeedback::vibrate) ClickFeedback::vibrate(kVibrationMilliseconds);
}

}  // namespace TOLM
