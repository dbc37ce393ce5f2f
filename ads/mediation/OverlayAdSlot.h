#pragma once
#include <string>

#include "ads/mediation/AdBannerAgent.h"
#include "engine/overlay/Overlay.h"

namespace TOLM::ADS::Mediation {

// A slot of an in-app provider whose ads are drawn with the immediate-mode overlay while shown.
// One class serves every type; a banner manager uses it through AdBannerAgent.
class OverlayAdSlot : public AdBannerAgent {
 public:
  OverlayAdSlot(Core::AdType kind, std::string network, std::string label);
  ~OverlayAdSlot() override;

  // What the buttons that end a full-screen show read: the house card's close, and after its
  // label the test provider's interstitial close and rewarded completion.
  static constexpr std::string_view kCloseLabel = "X";
  static constexpr std::string_view kInterstitialClose = " Close\n\nInterstitial Ad";
  static constexpr std::string_view kRewardedClose = " Close\n\nRewarded Video Ad";
  static constexpr std::string_view kRewardedComplete = " Complete\n\nRewarded Video Ad";
  // Whether a button with this text ends the show it belongs to, earning a reward if it can:
  // where a child taps to get back to the game.
  static bool EndsShow(std::string_view button_text);
  // Where no recorded overlay tells the buttons' places (a window's overlay), what a tap on that
  // button does: ends the full-screen show on screen, once its button is there. False when
  // there is none, or its button has not appeared yet.
  static bool EndFullScreenShow();

  std::string GetNetwork() const override { return network_; }
  void HideAd() override;
  bool IsShown() const { return shown_; }
  // The banner's place on screen (top-left origin, pixels) for its position and size.
  static Engine::OverlayRect BannerRect(Core::AdPosition position, Core::AdSize size);
  // A font size at which one line of `text` fits in `rect`.
  static float FittingFont(const Engine::OverlayRect& rect, std::string_view text);

 protected:
  void ShowAd() override;
  virtual void Draw(Engine::Overlay& overlay) = 0;
  // Ends a full-screen show as a real ad does: a click when asked, then the close.
  void Close(bool clicked);
  // What the button that ends the show does; false while that button is not shown.
  virtual bool PressEndingButton() = 0;
  const Core::AdType kind_;
  const std::string label_;
  // Real time the current show began.
  double shown_at_ = 0;

 private:
  void Attach();
  void Detach();

  const std::string network_;
  bool shown_ = false;
  bool attached_ = false;
};

}  // namespace TOLM::ADS::Mediation
