#pragma once
#include <array>
#include <string>
#include <vector>

#include "ads/AdPosition.h"
#include "ads/AdStatusInfo.h"
#include "ads/AdType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/CanvasConstructor.h"

namespace TOLM {

// The testers' screen: project, device and ads information, ad triggers, the banner's place,
// the networks of each ad type with their state and switches, music, a test notification, the
// store page and the test overlay. Built over a few frames on its own canvas; Close loads the
// scene the player came from, and the window goes with the scene it is on.
class HiddenWindow : public Engine::Component, public CanvasConstructor {
 public:
  using AdType = ADS::Core::AdType;

  // The networks of one ad type, one text line each, in waterfall order.
  struct MediationView {
    AdType type = AdType::None;
    Engine::Ref<Engine::SceneObject> container;
    std::vector<std::string> identifiers;
    std::vector<Engine::Ref<Engine::Text>> elements;
  };

  static constexpr int SORTING_ORDER = -500;
  static constexpr float INITIAL_HEIGHT = 1000;
  static constexpr float FREE_FRACTION = 0.17f;
  static constexpr float PLACE_FRACTION = 0.15f;
  static constexpr float PLACE_WIDTH = 350;
  static constexpr float ROWS_HEIGHT = 400;
  static constexpr float LINE_HEIGHT = 32;
  static constexpr float TOGGLES_HEIGHT = 64;
  static constexpr float HEADER_HEIGHT = 50;
  static constexpr float NETWORK_HEIGHT = 50;
  static constexpr float NETWORK_STEP = 56;
  static constexpr float REFRESH_SECONDS = 10;
  static constexpr float SCROLL_WIDTH = 25;
  static constexpr Engine::Color BACKGROUND{0, 0.208f, 0.208f, 1};
  static constexpr Engine::Color PLACE_COLOR{0.52f, 0.25f, 0.25f, 1};

  // Builds the canvas "HiddenInfo" and the window on it.
  static HiddenWindow& Create(const std::string& backToSceneName);
  // The window now shown, or none.
  static HiddenWindow* Current() { return current_.Get(); }
  static void EndRun() { current_ = nullptr; }

  HiddenWindow(Engine::RectTransform& canvas, std::string backToSceneName);

  std::string backToSceneName;
  Engine::Ref<Engine::RectTransform> mainContentTran;
  Engine::Ref<Engine::ScrollRect> mainScrollRect;
  Engine::Ref<Engine::Toggle> debugToggle, bannerDownToggle, enabledTypeToggle;
  Engine::Ref<Engine::Text> adsEnabledInfo, adsHeaderType, lastInterstitialInfo, lastRewardedInfo;
  float mediationPosition = 0;
  AdType currentAdsType = AdType::None;
  bool hasTargetMediation = false;
  MediationView targetMediation;
  std::array<Engine::Ref<Engine::Toggle>, 4> mediationToggles;
  Engine::Ref<Engine::Image> bannerPlace;
  Engine::RoutineHandle updateAdStatusInvoke;

  void CloseWindow();
  void CreateMediationView(AdType type);
  void UpdateLastInterInfo();
  void UpdateBannerPlace();
  // The banner moves to the given side's left, centre or right (0, 1, 2).
  void MoveBanner(int column);

  void Awake() override { current_ = this; }
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine Build();
  void BuildInfo();
  void BuildControls();
  void BuildAdLines();
  void BuildAdsHeader();
  // A place of `height` below what the content holds so far.
  Engine::RectTransform& Slot(float height);
  void SetContentHeight(float height);
  void Subscribe(bool on);
  void UpdateHeader();
  void ShowInterstitial();
  void ShowRewarded();
  void AdShown();
  // No longer waits for an advertisement to start.
  void ForgetShow();
  void AdClosed();
  void RewardedSuccess() { RewardedResult(true); }
  void RewardedFail() { RewardedResult(false); }
  void RewardedResult(bool success);
  void BannerShown(bool) { UpdateBannerPlace(); }
  void BannerHidden() { UpdateBannerPlace(); }
  void AdTypeEnabled(AdType, bool) { UpdateHeader(); }
  void StatusChanged(const ADS::Core::AdStatusInfo& status);
  void SwitchSide(bool bottom);
  void RefreshMediation();
  void ClearMediation();
  Engine::Routine Refresh();

  static inline Engine::Ref<HiddenWindow> current_;
  float content_height_ = 0;
  bool listening_status_ = false;
  bool subscribed_ = false;
};

}  // namespace TOLM
