/*
 * Moves the closing of a full-screen ad on by one step a frame. A press made in one frame is
 * lifted in the next, and the frames after that watch for the ad to go. With no tap under way, an
 * ad of the acted-out SDK is dealt with before an in-app one. The stages share frames_shown_, so a
 * stage sets it back to zero before another begins to count.
 */
#include "game/autoplay/AdCloser.h"

#include "ads/AdsInterop.h"
#include "ads/android/FakeNativeAdsSdk.h"
#include "ads/mediation/OverlayAdSlot.h"
#include "engine/overlay/RecordingOverlay.h"
#include "engine/platform/Screen.h"

void AdCloser::Step() {
  if (pressed_) {
    finger_.Up(*pressed_);
    pressed_.reset();
    tapped_ = true;
    frames_shown_ = 0;
    return;
  }
  if (tapped_) {
    AwaitClose();
    return;
  }
  if (StepNative()) return;
  StepInApp();
}

void AdCloser::AwaitClose() {
  if (!TOLM::ADS::Core::AdsInterop::IsFullScreenAdShown()) {
    tapped_ = false;
    ++closed_;
    ++closed_by_tap_;
  } else if (++frames_shown_ >= kFramesOnScreen) {
    // Giving up counts no close. The next Step looks for the ad afresh and may tap again.
    tapped_ = false;
    frames_shown_ = 0;
  }
}

bool AdCloser::StepNative() {
  using TOLM::ADS::Android::FakeNativeAdsSdk;
  if (!FakeNativeAdsSdk::HasShown()) return false;
  // Frames 1 to 59 return true, which keeps StepInApp from counting the same frames; the 60th
  // closes the ad.
  if (++frames_shown_ < kFramesOnScreen) return true;
  frames_shown_ = 0;
  ++closed_;
  FakeNativeAdsSdk::CloseShown();
  return true;
}

void AdCloser::StepInApp() {
  using TOLM::ADS::Mediation::OverlayAdSlot;
  if (!TOLM::ADS::Core::AdsInterop::IsFullScreenAdShown()) {
    frames_shown_ = 0;
    return;
  }
  if (!Recorded()) {
    // A window's overlay reads the device, not the finger: the close goes as its button's would.
    if (++frames_shown_ >= kFramesOnScreen && OverlayAdSlot::EndFullScreenShow()) {
      frames_shown_ = 0;
      ++closed_;
    }
    return;
  }
  const std::optional<Engine::Vector2> close = CloseButton();
  // Starting again while no button is drawn makes the wait run from the button's appearance, not
  // the ad's.
  if (!close) {
    frames_shown_ = 0;
    return;
  }
  if (++frames_shown_ < kFramesOnScreen) return;
  frames_shown_ = 0;
  finger_.Down(*close);
  pressed_ = close;
}

const Engine::RecordingOverlay* AdCloser::Recorded() {
  return dynamic_cast<const Engine::RecordingOverlay*>(&Engine::Overlay::Current());
}

std::optional<Engine::Vector2> AdCloser::CloseButton() {
  const auto* recording =
      dynamic_cast<const Engine::RecordingOverlay*>(&Engine::Overlay::Current());
  if (!recording) return std::nullopt;
  for (const Engine::RecordedWidget& widget : recording->Widgets()) {
    if (widget.kind != Engine::OverlayWidgetKind::Button ||
        !TOLM::ADS::Mediation::OverlayAdSlot::EndsShow(widget.text))
      continue;
    const Engine::OverlayRect& r = widget.rect;
    // The overlay measures y from the top, the finger from the bottom: on a screen 720 high, a
    // button at y 20 with height 40 is tapped at 680.
    return Engine::Vector2{r.x + r.width / 2,
                           static_cast<float>(Engine::Screen::Height()) - (r.y + r.height / 2)};
  }
  return std::nullopt;
}
