/*
 * Builds and runs a scrolling panel of ad and app controls in four steps, a frame apart, with
 * blocks stacked downwards by Slot. Its buttons and toggles call the ads services, whose callbacks
 * come back to refresh the header, the banner placeholder and the last-ad lines. Below the header,
 * CreateMediationView lists the networks of one ad type at a time, and StatusChanged and Refresh
 * keep that list current. Handlers given to the ads services are withdrawn in OnDestroy. Several
 * UI references are checked before use because a control from an early step can act before the
 * later steps have run.
 */
#include "debug/HiddenWindow.h"

#include <algorithm>

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/mediation/AdAgent.h"
#include "ads/mediation/IAdsInternalManager.h"
#include "audio/AudioController.h"
#include "debug/HiddenInfoText.h"
#include "debug/HiddenInformation.h"
#include "debug/TestHelper.h"
#include "debug/WindowRows.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/runtime/RunState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "foundation/ConstSettings.h"
#include "foundation/DelayedCallHandler.h"
#include "foundation/ServiceContainer.h"
#include "scenes/SceneLoaderBase.h"
#include "services/NativeNotifications.h"
#include "ui/ButtonClickSound.h"

namespace TOLM {

namespace {

using ADS::Core::AdPosition;
using ADS::Core::AdsInterop;
using AdType = HiddenWindow::AdType;
using Handler = Engine::Event<>::Handler;

constexpr Engine::Color kScrollColor{1, 1, 1, 0.7f};
constexpr Engine::Color kHandleColor{0.63f, 1, 0.63f, 1};
constexpr float kInfoLine = 30;
constexpr float kInfoMargin = 5;
constexpr int kInfoFontSize = 30;
constexpr float kBannerRefreshDelay = 1;

Engine::Color RowColor(AdType type) {
  if (type == AdType::Interstitial) return {0.9f, 1, 1, 1};
  if (type == AdType::Rewarded) return {0.9f, 0.9f, 1, 1};
  return {1, 1, 0.9f, 1};
}

// Every position not listed here, Undefined included, counts as top. SwitchSide relies on this to
// decide whether the banner has to move.
bool IsBottom(AdPosition position) {
  return position == AdPosition::Bottom_Centered || position == AdPosition::Bottom_Left ||
         position == AdPosition::Bottom_Right;
}

// The same column on the other side; anything else counts as top-centred.
AdPosition Mirrored(AdPosition position) {
  switch (position) {
    case AdPosition::Top_Left:
      return AdPosition::Bottom_Left;
    case AdPosition::Top_Right:
      return AdPosition::Bottom_Right;
    case AdPosition::Bottom_Left:
      return AdPosition::Top_Left;
    case AdPosition::Bottom_Right:
      return AdPosition::Top_Right;
    case AdPosition::Bottom_Centered:
      return AdPosition::Top_Centered;
    default:
      return AdPosition::Bottom_Centered;
  }
}

// Gives null when there is no manager or when it does not implement the internal interface, so
// callers test the result. It is looked up on each use and not kept.
ADS::Mediation::IAdsInternalManager* Mediation() {
  return dynamic_cast<ADS::Mediation::IAdsInternalManager*>(AdsInterop::manager.get());
}

// Counts line breaks plus one: "a\nb" gives 2 and an empty text gives 1.
int Lines(const std::string& text) {
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TestHelper* Overlay() {
  return ServiceContainer::Container().GetComponent<TestHelper>();
}

// Static initialisation registers EndRun, which clears the static reference to the current window,
// so the reset does not depend on a window being alive.
const Engine::RunState::Registration kReset(Engine::RunLayer::Game, "HiddenWindow",
                                            &HiddenWindow::EndRun);

}  // namespace

HiddenWindow& HiddenWindow::Create(const std::string& backToSceneName) {
  Engine::RectTransform& canvas =
      CreateCanvas("HiddenInfo", Engine::Canvas::RenderMode::ScreenSpaceOverlay, SORTING_ORDER);
  return canvas.Owner().AddComponent<HiddenWindow>(canvas, backToSceneName);
}

HiddenWindow::HiddenWindow(Engine::RectTransform& canvas, std::string back)
    : CanvasConstructor("HiddenInfo", canvas), backToSceneName(std::move(back)) {}

void HiddenWindow::Start() {
  Engine::StartRoutine(*this, Build());
}

// Withdraws whatever may still be registered with the ads services, whichever state the window
// ends in: waiting for an ad to start, waiting for it to close, or listing networks. A handler
// left behind would call into a destroyed window.
void HiddenWindow::OnDestroy() {
  Subscribe(false);
  ForgetShow();
  AdsInterop::OnInterstitialClosed(SafeEvent<>::Handler::Bind(this, &HiddenWindow::AdClosed),
                                   false);
  AdsInterop::OnRewardedClosed(SafeEvent<>::Handler::Bind(this, &HiddenWindow::AdClosed), false);
  if (listening_status_)
    AdsManager::OnStatusChanged(Engine::Delegate<void(const ADS::Core::AdStatusInfo&)>::Bind(
                                    this, &HiddenWindow::StatusChanged),
                                false);
}

// The order matters. BuildInfo creates the scroll content and the starting height that Slot needs,
// and BuildAdsHeader comes last because it records where the network list begins. Waiting a frame
// between steps spreads the cost of creating the controls.
Engine::Routine HiddenWindow::Build() {
  BuildInfo();
  co_yield Engine::Wait::NextFrame();
  BuildControls();
  co_yield Engine::Wait::NextFrame();
  BuildAdLines();
  co_yield Engine::Wait::NextFrame();
  BuildAdsHeader();
}

void HiddenWindow::BuildInfo() {
  baseObject()->AddComponent<Engine::Image>().color = BACKGROUND;
  Engine::RectTransform* view = nullptr;
  Engine::RectTransform& content = AddRectView(baseTran(), INITIAL_HEIGHT, view);
  // The view takes the upper 83% of the screen and leaves the lowest 17% free for the banner.
  // SwitchSide moves the free strip to the top when the banner goes there.
  view->SetAnchors({0, FREE_FRACTION}, {1, 1});
  view->SetSizeDelta({});
  // The content is 25 units narrower than the view and shifted left by half of that, which leaves
  // room for the scrollbar on the right.
  content.SetAnchoredPosition({-SCROLL_WIDTH / 2, 0});
  content.SetSizeDelta({-SCROLL_WIDTH, INITIAL_HEIGHT});
  mainContentTran = &content;
  mainScrollRect = view->Owner().GetComponent<Engine::ScrollRect>();
  Engine::RectTransform* bar = nullptr;
  Engine::SceneObject& scroll =
      AddObject("Scroll", *view, bar, {1, 0, 1, 1}, {0, 0, SCROLL_WIDTH, 0}, 1, 0.5f);
  scroll.AddComponent<Engine::Image>().color = kScrollColor;
  Engine::RectTransform* handle = nullptr;
  AddObject("Handle", *bar, handle, {0, 0, 1, 1}, {}).AddComponent<Engine::Image>().color =
      kHandleColor;
  auto& scrollbar = scroll.AddComponent<Engine::Scrollbar>();
  scrollbar.handle_rect = handle;
  mainScrollRect->vertical_scrollbar = &scrollbar;
  mainScrollRect->vertical_scrollbar_visibility = Engine::ScrollRect::ScrollbarVisibility::AutoHide;

  const std::string info = HiddenInfoText::Info();
  // Room for each line at the full font size plus a small margin: 12 lines give 5 + 30 * 12 = 365.
  // Best fit may shrink text that is too wide, down to size 1.
  const float height = kInfoMargin + kInfoLine * static_cast<float>(Lines(info));
  Engine::Text& text = AddText(content, {0, 1, 1, 1}, {0, 0, 0, height}, 0.5f, 1);
  text.SetRichText(true);
  text.SetBestFitSizes(1, kInfoFontSize);
  text.color = Engine::Color::White();
  text.outline_width = 1;
  text.SetAlignment(Engine::TextAnchor::UpperCenter);
  text.SetText(info);
  // The first value of the running height. The content itself is resized by the first Slot call, a
  // frame later.
  content_height_ = height;
}

// Places the block at the current bottom and then grows the content by its height. With 365 units
// of information, the 400-unit control block sits at y = -365 and the content becomes 765. Calls
// must therefore be made in the order the blocks appear on screen.
Engine::RectTransform& HiddenWindow::Slot(float height) {
  Engine::RectTransform* slot = nullptr;
  AddObject("Block", *mainContentTran, slot, {0, 1, 1, 1}, {0, -content_height_, 0, height}, 0.5f,
            1);
  content_height_ += height;
  SetContentHeight(content_height_);
  return *slot;
}

void HiddenWindow::SetContentHeight(float height) {
  if (mainContentTran) mainContentTran->SetSizeDelta({-SCROLL_WIDTH, height});
}

void HiddenWindow::BuildControls() {
  Engine::RectTransform& rows = FillingRow(Slot(ROWS_HEIGHT), true);
  Engine::RectTransform& utilities = FillingRow(rows);
  AddButton(utilities, "Rate app",
            [] { Engine::Application::OpenURL(ConstSettings::GetApplicationMarketURL()); });
  // The overlay is looked up again on each change instead of being remembered, so switching on
  // never adds a second one and switching off does nothing if it has already gone.
  AddToggle(utilities, "Test Helper", Overlay() != nullptr, [](ChangeToggle&, bool on) {
    TestHelper* helper = Overlay();
    if (on && !helper && HiddenInformation::IsAvailable())
      ServiceContainer::AddComponent<TestHelper>();
    else if (!on && helper)
      Engine::Object::Destroy(helper);
  });
  AddButton(utilities, "Close", Handler::Bind(this, &HiddenWindow::CloseWindow));

  Engine::RectTransform& gameplay = FillingRow(rows);
  // The toggle says "enabled" while the audio group stores "muted", so the value is inverted both
  // here and in the handler.
  const bool music =
      !Audio::AudioController::GetGroup(Audio::AudioController::Group::MUSIC).IsMuted();
  AddToggle(gameplay, "Enable Music", music, [](ChangeToggle&, bool on) {
    Audio::AudioController::MuteStreams(Audio::AudioController::Group::MUSIC, !on, false);
  });
  debugToggle = &AddToggle(gameplay, "Debug Ads", ADS::AdsSettings::IsNativeDebugEnabled(),
                           [](ChangeToggle&, bool on) { ADS::AdsSettings::SetNativeDebug(on); });
  AddButton(gameplay, "Test Push", [] {
    // The count before and after the build tells whether the notification was really scheduled.
    const int before = NativeNotifications::ScheduledCount();
    NativeNotifications::Builder("Test Title", "Test message")
        .DelaySeconds(10)
        .StyleType(1)
        .Build();
    // It arrives while the game is closed; where nothing was scheduled there is nothing to wait
    // for.
    if (NativeNotifications::ScheduledCount() > before) Engine::Application::Quit();
  });

  Engine::RectTransform& ads = FillingRow(rows);
  AddButton(ads, "Interstitial", Handler::Bind(this, &HiddenWindow::ShowInterstitial));
  AddButton(ads, "Rewarded", Handler::Bind(this, &HiddenWindow::ShowRewarded));
  AddToggle(ads, "Small Banner", AdsManager::GetBannerVisible(), [](ChangeToggle&, bool on) {
    if (on)
      AdsManager::ShowSmallBanner(AdPosition::Undefined);
    else
      AdsManager::HideSmallBanner();
  });

  Engine::RectTransform& place = FillingRow(rows);
  // Starts on to match BuildInfo, which leaves the free strip at the bottom. MoveBanner and
  // UpdateBannerPlace read the side from this toggle, and also assume the bottom while it does not
  // exist.
  bannerDownToggle = &AddToggle(
      place, "Ad Bot|Top", true,
      ChangeToggle::Handler::Keyed(this, [this](ChangeToggle&, bool on) { SwitchSide(on); }));
  AddButton(place, "Ad Left", [this] { MoveBanner(0); });
  AddButton(place, "Ad Center", [this] { MoveBanner(1); });
  AddButton(place, "Ad Right", [this] { MoveBanner(2); });
}

void HiddenWindow::BuildAdLines() {
  Engine::RectTransform& inter = Slot(LINE_HEIGHT);
  lastInterstitialInfo = &AddText(inter, {0, 0, 1, 1}, {});
  lastInterstitialInfo->color = Engine::Color::White();
  UpdateLastInterInfo();
  Engine::RectTransform& rewarded = Slot(LINE_HEIGHT);
  lastRewardedInfo = &AddText(rewarded, {0, 0, 1, 1}, {});
  lastRewardedInfo->color = Engine::Color::White();
  lastRewardedInfo->SetText("Last Rewarded: ");

  Engine::RectTransform& toggles = FillingRow(Slot(TOGGLES_HEIGHT));
  const struct {
    const char* label;
    AdType type;
  } kWaterfalls[] = {{"Waterfall Banner", AdType::Small},
                     {"Waterfall Inter", AdType::Interstitial},
                     {"Waterfall Reward", AdType::Rewarded}};
  for (const auto& waterfall : kWaterfalls) {
    // Copied so that the handler, which outlives the loop, keeps its own value. The same value is
    // the index into mediationToggles, so each listed type must stay below that array's size of 4.
    const AdType type = waterfall.type;
    mediationToggles[static_cast<std::size_t>(type)] =
        &AddToggle(toggles, waterfall.label, false, [this, type](ChangeToggle&, bool on) {
          if (on)
            CreateMediationView(type);
          else if (currentAdsType == type)
            CreateMediationView(AdType::None);
        });
  }
}

void HiddenWindow::BuildAdsHeader() {
  Engine::RectTransform& header = Slot(HEADER_HEIGHT);
  adsEnabledInfo = &AddText(header, {0, 0, 0.35f, 1}, {});
  adsEnabledInfo->color = Engine::Color::White();
  adsHeaderType = &AddText(header, {0.35f, 0, 0.85f, 1}, {});
  adsHeaderType->color = Engine::Color::White();
  Engine::RectTransform* right = nullptr;
  AddObject("EnabledPlace", header, right, {0.85f, 0, 1, 1}, {});
  enabledTypeToggle =
      &AddToggle(FillingRow(*right), "Enabled", false, [this](ChangeToggle&, bool on) {
        // With no waterfall chosen there is no type to switch, so the toggle has no effect on the
        // ads.
        if (currentAdsType == AdType::None) return;
        if (on)
          AdsManager::EnableAdTypes(ADS::Core::FlagOf(currentAdsType));
        else
          AdsManager::DisableAdTypes(ADS::Core::FlagOf(currentAdsType));
      });

  Engine::RectTransform* place = nullptr;
  // Attached to the window's base and not to the scroll content, so the placeholder keeps its
  // place on screen while the panel scrolls.
  Engine::SceneObject& placeObject = AddObject("BannerPlace", baseTran(), place);
  placeObject.AddComponent<Engine::Image>().color = PLACE_COLOR;
  placeObject.AddComponent<Engine::Button>();
  placeObject.AddComponent<ButtonClickSound>();
  bannerPlace = placeObject.GetComponent<Engine::Image>();
  // Done only now that the header texts and the placeholder exist, since these callbacks do
  // nothing but refresh them.
  Subscribe(true);
  // Everything above this height is fixed; the network list starts here and the content returns to
  // this height when the list closes. With 12 lines of information it is 365 + 400 + 32 + 32 + 64
  // + 50 = 943.
  mediationPosition = content_height_;
  UpdateHeader();
  UpdateBannerPlace();
}

void HiddenWindow::Subscribe(bool on) {
  // Makes repeated calls harmless: CloseWindow unsubscribes, and OnDestroy does so again when the
  // scene goes.
  if (subscribed_ == on) return;
  subscribed_ = on;
  AdsInterop::OnAdsEnabled(
      SafeEvent<AdType, bool>::Handler::Bind(this, &HiddenWindow::AdTypeEnabled), on);
  AdsInterop::OnShowBannerAd(
      ADS::Core::CallbackList<bool>::Handler::Bind(this, &HiddenWindow::BannerShown), on);
  AdsInterop::OnHideBannerAd(
      ADS::Core::CallbackList<>::Handler::Bind(this, &HiddenWindow::BannerHidden), on);
}

void HiddenWindow::UpdateHeader() {
  if (adsEnabledInfo) adsEnabledInfo->SetText(HiddenInfoText::EnabledTypes());
  if (adsHeaderType) adsHeaderType->SetText(HiddenInfoText::TypeHeader(currentAdsType));
  if (enabledTypeToggle)
    enabledTypeToggle->SetIsOnWithoutNotify(
        currentAdsType != AdType::None &&
        AdsManager::IsAdsEnabled(ADS::Core::FlagOf(currentAdsType)));
}

void HiddenWindow::UpdateLastInterInfo() {
  if (lastInterstitialInfo) lastInterstitialInfo->SetText(HiddenInfoText::LastInterstitial());
}

void HiddenWindow::CloseWindow() {
  // Banner and header callbacks stop before the scene change begins.
  Subscribe(false);
  AdsManager::ResetLastInterstitialTime();
  SceneManagement::SceneLoaderBase::SwitchToScene(backToSceneName);
  // The function captures nothing from the window, so it can still run a second later when the
  // window has gone with its scene.
  DelayedCallHandler::Invoke(
      nullptr, [] { AdsManager::RefreshSmallBannerForCurrentScene(); }, kBannerRefreshDelay, false,
      true);
}

void HiddenWindow::ShowInterstitial() {
  // Registered before the request so that an ad starting during the call is not missed. If the
  // request is refused, the handler is withdrawn at once; otherwise a later ad from elsewhere
  // would hide this window.
  AdsInterop::OnInterstitialShown(
      ADS::Core::CallbackList<>::Handler::Bind(this, &HiddenWindow::AdShown));
  if (!AdsManager::ShowInterstitial(true)) ForgetShow();
}

void HiddenWindow::ShowRewarded() {
  // Follows the same order as ShowInterstitial. The outcome arrives separately through
  // RewardedSuccess or RewardedFail, which only change the last-rewarded line.
  AdsInterop::OnRewardedShown(
      ADS::Core::CallbackList<>::Handler::Bind(this, &HiddenWindow::AdShown));
  if (!AdsManager::TryShowRewardedVideoAd(
          AdsManager::Callback::Bind(this, &HiddenWindow::RewardedSuccess),
          AdsManager::Callback::Bind(this, &HiddenWindow::RewardedFail), false))
    ForgetShow();
}

// Removes the handler from both lists whichever ad was requested, because AdShown serves both
// kinds and does not know which one started.
void HiddenWindow::ForgetShow() {
  AdsInterop::OnInterstitialShown(
      ADS::Core::CallbackList<>::Handler::Bind(this, &HiddenWindow::AdShown), false);
  AdsInterop::OnRewardedShown(
      ADS::Core::CallbackList<>::Handler::Bind(this, &HiddenWindow::AdShown), false);
}

// Works once per request: it stops waiting for a start, hides the panel while the ad is on screen
// and begins waiting for the close. Both close events are taken, as either kind of ad may have led
// here.
void HiddenWindow::AdShown() {
  ForgetShow();
  if (baseObject()) baseObject()->SetActive(false);
  AdsInterop::OnInterstitialClosed(SafeEvent<>::Handler::Bind(this, &HiddenWindow::AdClosed));
  AdsInterop::OnRewardedClosed(SafeEvent<>::Handler::Bind(this, &HiddenWindow::AdClosed));
}

// Undoes AdShown for either kind of ad. The interstitial line is rewritten here because the window
// shows no newer text until an ad has closed.
void HiddenWindow::AdClosed() {
  if (baseObject()) baseObject()->SetActive(true);
  AdsInterop::OnInterstitialClosed(SafeEvent<>::Handler::Bind(this, &HiddenWindow::AdClosed),
                                   false);
  AdsInterop::OnRewardedClosed(SafeEvent<>::Handler::Bind(this, &HiddenWindow::AdClosed), false);
  UpdateLastInterInfo();
}

void HiddenWindow::RewardedResult(bool success) {
  // The Rewarded button exists one build step before this text, so a result may find no line to
  // write to.
  if (lastRewardedInfo) lastRewardedInfo->SetText(HiddenInfoText::LastRewarded(success));
}

void HiddenWindow::SwitchSide(bool bottom) {
  const AdPosition position = AdsManager::GetAdPos();
  // The banner is moved only if it is on the wrong side, and it keeps its column: Bottom_Left with
  // `bottom` false becomes Top_Left. An undefined position counts as top, so asking for the bottom
  // gives Bottom_Centered.
  if (IsBottom(position) != bottom)
    AdsManager::RefreshSmallBanner(Mirrored(position), AdsManager::GetAdSize());
  if (auto* view = mainScrollRect
                       ? &static_cast<Engine::RectTransform&>(mainScrollRect->GetTransform())
                       : nullptr) {
    // The scroll view gives up the strip on the banner's side: heights 0.17 to 1 for a bottom
    // banner, 0 to 0.83 for a top one.
    view->SetAnchors({0, bottom ? FREE_FRACTION : 0}, {1, bottom ? 1 : 1 - FREE_FRACTION});
    view->SetSizeDelta({});
  }
  UpdateBannerPlace();
}

// The side comes from the toggle and not from the banner's present position. Column 2 gives
// Bottom_Right with the toggle on and Top_Right with it off. The column is used directly as an
// index, so callers must pass 0, 1 or 2.
void HiddenWindow::MoveBanner(int column) {
  static constexpr AdPosition kBottom[] = {AdPosition::Bottom_Left, AdPosition::Bottom_Centered,
                                           AdPosition::Bottom_Right};
  static constexpr AdPosition kTop[] = {AdPosition::Top_Left, AdPosition::Top_Centered,
                                        AdPosition::Top_Right};
  const bool bottom = !bannerDownToggle || bannerDownToggle->IsOn();
  AdsManager::RefreshSmallBanner((bottom ? kBottom : kTop)[column], AdsManager::GetAdSize());
  UpdateBannerPlace();
}

void HiddenWindow::UpdateBannerPlace() {
  if (!bannerPlace) return;
  const AdPosition position = AdsManager::GetAdPos();
  const bool left = position == AdPosition::Top_Left || position == AdPosition::Bottom_Left;
  const bool right = position == AdPosition::Top_Right || position == AdPosition::Bottom_Right;
  // One value serves as pivot and as both horizontal anchors, which keeps the fixed width of 350
  // inside the screen edge: at x = 1 the right edge of the placeholder lies on the right edge of
  // its parent. Positions that are neither left nor right are centred.
  const float x = left ? 0 : right ? 1 : 0.5f;
  const bool bottom = !bannerDownToggle || bannerDownToggle->IsOn();
  auto& rect = static_cast<Engine::RectTransform&>(bannerPlace->GetTransform());
  rect.SetPivot({x, bottom ? 0.0f : 1.0f});
  // The height comes from the anchors alone, 15% of the parent at the bottom or at the top, which
  // is why the size below adds 0 to it.
  rect.SetAnchors({x, bottom ? 0 : 1 - PLACE_FRACTION}, {x, bottom ? PLACE_FRACTION : 1});
  rect.SetAnchoredPosition({});
  rect.SetSizeDelta({PLACE_WIDTH, 0});
  // The placeholder stands in only while no banner is visible.
  bannerPlace->Owner().SetActive(!AdsManager::GetBannerVisible());
}

void HiddenWindow::ClearMediation() {
  if (!hasTargetMediation) return;
  // The rows are created under this container, so destroying it removes the whole list. The
  // reference may already be empty if the object went earlier.
  if (targetMediation.container) Engine::Object::Destroy(targetMediation.container.Get());
  if (auto& toggle = mediationToggles[static_cast<std::size_t>(targetMediation.type)]; toggle)
    toggle->SetIsOnWithoutNotify(false);
  targetMediation = {};
  hasTargetMediation = false;
}

// Replaces the list with that of `type`, or closes it when `type` is None, there is no mediation,
// or the type has no networks. Asking for the type already shown does nothing, which is why
// RefreshMediation clears the list first.
void HiddenWindow::CreateMediationView(AdType type) {
  if (hasTargetMediation && targetMediation.type == type) return;
  ClearMediation();
  currentAdsType = AdType::None;
  auto* mediation = Mediation();
  if (type == AdType::None || !mediation || mediation->GetAdMediationStatus(type).empty()) {
    // With no list to keep current, both the status listener and the periodic check are stopped;
    // the next list starts them again.
    if (listening_status_) {
      listening_status_ = false;
      AdsManager::OnStatusChanged(Engine::Delegate<void(const ADS::Core::AdStatusInfo&)>::Bind(
                                      this, &HiddenWindow::StatusChanged),
                                  false);
    }
    if (updateAdStatusInvoke) Engine::StopRoutine(updateAdStatusInvoke);
    updateAdStatusInvoke = {};
    // The user has just switched this toggle on, but there is nothing to list, so it goes back off
    // silently.
    if (type != AdType::None)
      if (auto& toggle = mediationToggles[static_cast<std::size_t>(type)]; toggle)
        toggle->SetIsOnWithoutNotify(false);
    UpdateHeader();
    content_height_ = mediationPosition;
    SetContentHeight(content_height_);
    return;
  }
  currentAdsType = type;
  const auto statuses = mediation->GetAdMediationStatus(type);
  const auto order = mediation->GetAdMediationOrder(type);
  Engine::RectTransform* list = nullptr;
  Engine::SceneObject& container =
      AddObject("Ads" + std::string(Engine::EnumNames<AdType>::ToString(type)), *mainContentTran,
                list, {0, 1, 1, 1}, {0, -mediationPosition, 0, 0}, 0.5f, 1);
  targetMediation = {type, &container, {}, {}};
  hasTargetMediation = true;
  for (std::size_t i = 0; i < statuses.size(); ++i) {
    // The waterfall order names the row as far as it reaches; rows beyond its end take the name
    // from the status.
    const std::string identifier =
        i < order.size() ? order[i].identifier() : statuses[i]->GetIdentifier();
    Engine::RectTransform* row = nullptr;
    Engine::SceneObject& line =
        AddObject("Network", *list, row, {0, 1, 1, 1},
                  {0, -NETWORK_STEP * static_cast<float>(i), 0, NETWORK_HEIGHT}, 0.5f, 1);
    line.AddComponent<Engine::Image>().color = RowColor(type);
    auto& button = line.AddComponent<Engine::Button>();
    // Keeps the network's name rather than its status object and looks the status up at the time
    // of the click. The rebuild comes last because it removes the very row that was clicked.
    button.onClick.Add([this, identifier] {
      auto* manager = Mediation();
      if (!manager) return;
      for (const auto& status : manager->GetAdMediationStatus(currentAdsType))
        if (status && status->GetIdentifier() == identifier) status->ToggleIgnoreMode();
      RefreshMediation();
    });
    Engine::Text& text = AddText(*row, {0, 0, 1, 1}, {});
    text.SetRichText(true);
    text.SetText(HiddenInfoText::StatusLine(statuses[i].get(), static_cast<int>(i), identifier));
    // Names and texts are added in pairs, so one index serves both lists. StatusChanged depends on
    // this.
    targetMediation.identifiers.push_back(identifier);
    targetMediation.elements.emplace_back(&text);
  }
  // Needed after a refresh, where ClearMediation has just switched the toggle off.
  if (auto& toggle = mediationToggles[static_cast<std::size_t>(type)]; toggle)
    toggle->SetIsOnWithoutNotify(true);
  // Three networks below a header ending at 943 give 943 + 3 * 56 = 1111.
  content_height_ = mediationPosition + NETWORK_STEP * static_cast<float>(statuses.size());
  SetContentHeight(content_height_);
  // One listener and one routine serve whichever type is shown; the checks here and below prevent
  // a second one when the user changes from one type to another.
  if (!listening_status_) {
    listening_status_ = true;
    AdsManager::OnStatusChanged(Engine::Delegate<void(const ADS::Core::AdStatusInfo&)>::Bind(
        this, &HiddenWindow::StatusChanged));
  }
  if (!updateAdStatusInvoke) updateAdStatusInvoke = Engine::StartRoutine(*this, Refresh());
  UpdateHeader();
}

void HiddenWindow::RefreshMediation() {
  const AdType type = currentAdsType;
  ClearMediation();
  CreateMediationView(type);
}

// Rewrites only the text of the network named in `info`, and ignores types that are not on screen.
// A name without a row means that the list is out of date, so it is rebuilt.
void HiddenWindow::StatusChanged(const ADS::Core::AdStatusInfo& info) {
  if (!hasTargetMediation || info.type != targetMediation.type) return;
  auto* mediation = Mediation();
  if (!mediation) return;
  const auto statuses = mediation->GetAdMediationStatus(targetMediation.type);
  for (std::size_t i = 0; i < targetMediation.identifiers.size(); ++i) {
    if (targetMediation.identifiers[i] != info.name) continue;
    for (const auto& status : statuses)
      if (status && status->GetIdentifier() == info.name && targetMediation.elements[i])
        targetMediation.elements[i]->SetText(
            HiddenInfoText::StatusLine(status.get(), static_cast<int>(i), info.name));
    return;
  }
  RefreshMediation();
}

// Catches changes of order or membership, which StatusChanged does not look for when the name
// already has a row. The list is rebuilt only on a difference. The loop has no end of its own;
// CreateMediationView stops it when the list closes.
Engine::Routine HiddenWindow::Refresh() {
  for (;;) {
    co_yield Engine::Wait::Seconds(REFRESH_SECONDS);
    auto* mediation = Mediation();
    if (!hasTargetMediation || !mediation) continue;
    const auto order = mediation->GetAdMediationOrder(targetMediation.type);
    // A different length already settles the matter and skips the loop, so the index is valid for
    // both lists.
    bool changed = order.size() != targetMediation.identifiers.size();
    for (std::size_t i = 0; !changed && i < order.size(); ++i)
      changed = order[i].identifier() != targetMediation.identifiers[i];
    if (changed) RefreshMediation();
  }
}

}  // namespace TOLM
