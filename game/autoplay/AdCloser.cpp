#include "game/autoplay/AdCloser.h"

#include "ads/android/FakeNativeAdsSdk.h"

void AdCloser::Step() {
  using TOLM::ADS::Android::FakeNativeAdsSdk;
  if (!FakeNativeAdsSdk::HasShown()) {
    frames_shown_ = 0;
    return;
  }
  if (++frames_shown_ < kFramesOnScreen) return;
  frames_shown_ = 0;
  ++closed_;
  FakeNativeAdsSdk::CloseShown();
}
