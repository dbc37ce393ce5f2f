/*
 * Keeps an overlay-drawn ad's shown flag, its draw handler and the single global full-screen slot
 * in step. ShowAd registers the handler and reports the show; HideAd and the destructor take it
 * out again. Close puts HideAd between the click and close callbacks, and static helpers work out
 * button texts, font sizes and banner places.
 */
#include "ads/mediation/OverlayAdSlot.h"

#include <algorithm>

#include "ads/mediation/MediationManager.h"
#include "engine/platform/Screen.h"
#include "foundation/NativeUtils.h"

namespace TOLM::ADS::Mediation {
namespace {

using DrawHandler = Engine::Event<Engine::Overlay&>::Handler;

// The full-screen show on screen, if any; it leaves as it is hidden or ends.
OverlayAdSlot* g_full_screen = nullptr;

}  // namespace

bool OverlayAdSlot::EndFullScreenShow() {
  return g_full_screen && g_full_screen->PressEndingButton();
}

OverlayAdSlot::OverlayAdSlot(Core::AdType kind, std::string network, std::string label)
    : kind_(kind), label_(std::move(label)), network_(std::move(network)) {}

OverlayAdSlot::~OverlayAdSlot() {
  // Without this, EndFullScreenShow could call into a destroyed slot.
  if (g_full_screen == this) g_full_screen = nullptr;
  Detach();
}

void OverlayAdSlot::Attach() {
  if (attached_) return;
  attached_ = true;
  Engine::Overlay::Drawers().Add(
      DrawHandler::Keyed(this, [self = weak_from_this()](Engine::Overlay& overlay) {
        if (auto slot = std::static_pointer_cast<OverlayAdSlot>(self.lock()))
          if (slot->shown_) slot->Draw(overlay);
      }));
}

void OverlayAdSlot::Detach() {
  if (!attached_) return;
  attached_ = false;
  // The empty lambda just carries the key: the handler is found by `this`, not by its body.
  Engine::Overlay::Drawers().Remove(DrawHandler::Keyed(this, [](Engine::Overlay&) {}));
}

void OverlayAdSlot::ShowAd() {
  shown_ = true;
  shown_at_ = Core::MediationManager::Now();
  if (kind_ != Core::AdType::Small) g_full_screen = this;
  Attach();
  OnAdShown();
}

void OverlayAdSlot::HideAd() {
  shown_ = false;
  if (g_full_screen == this) g_full_screen = nullptr;
  Detach();
}

void OverlayAdSlot::Close(bool clicked) {
  if (!shown_) return;
  if (clicked) OnAdClicked();
  // Hidden before OnAdClosed, so whoever handles the close finds the slot no longer shown.
  HideAd();
  OnAdClosed();
}

bool OverlayAdSlot::EndsShow(std::string_view button_text) {
  // The close label must match whole, the other two at the end, as a label precedes them. A
  // rewarded ad's early close is not among them.
  return button_text == kCloseLabel || button_text.ends_with(kInterstitialClose) ||
         button_text.ends_with(kRewardedComplete);
}

float OverlayAdSlot::FittingFont(const Engine::OverlayRect& rect, std::string_view text) {
  // An average glyph is a little over half as wide as the font is tall.
  constexpr float kGlyphWidth = 0.6f, kMinimum = 8, kMaximum = 28;
  // Ten characters in a 90 by 40 rect give 15 by width and 20 by height, so 15 is used. Counting
  // at least one character avoids dividing by zero on empty text; the lower clamp can make long
  // text overflow.
  const float by_width =
      rect.width / (kGlyphWidth * static_cast<float>(std::max<std::size_t>(text.size(), 1)));
  return std::clamp(std::min(rect.height * 0.5f, by_width), kMinimum, kMaximum);
}

Engine::OverlayRect OverlayAdSlot::BannerRect(Core::AdPosition position, Core::AdSize size) {
  const float w = NativeUtils::ConvertDpToPixel(static_cast<float>(size.w));
  const float h = NativeUtils::ConvertDpToPixel(static_cast<float>(size.h));
  const float screen_w = static_cast<float>(Engine::Screen::Width());
  const float screen_h = static_cast<float>(Engine::Screen::Height());
  // The number encodes row and column: position 5 is past 2, so bottom, and 5 % 3 = 2 puts it at
  // the right edge.
  const int p = static_cast<int>(position);
  const bool top = p <= 2;
  const int column = p % 3;  // centred, left, right
  const float x = column == 1 ? 0 : column == 2 ? screen_w - w : (screen_w - w) / 2;
  return {x, top ? 0 : screen_h - h, w, h};
}

}  // namespace TOLM::ADS::Mediation
