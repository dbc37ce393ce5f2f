/*
 * Shows the game's own art as ads. Cards come from two sources: a static set the game registers,
 * and each entry's settings, which PrepareSettings merges and stores by identifier. MakeSlot
 * copies the result into a slot, which fills at once, moves to the next card on each show and
 * draws it on the overlay. Cards must be registered before PrepareSettings runs, as it copies them
 * then.
 */
#include "ads/mediation/HouseAdsProvider.h"

#include <stdexcept>

#include "ads/mediation/MediationManager.h"
#include "ads/mediation/OverlayAdSlot.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/RunState.h"

namespace TOLM::ADS::Mediation {
namespace {

// Hooks EndRun into the run's teardown, since registered_ is static and would otherwise carry one
// run's cards into the next.
const Engine::RunState::Registration kRunState{Engine::RunLayer::Ads, "HouseAdsProvider",
                                               &HouseAdsProvider::EndRun};

// The close button's place at the top right of a full-screen card.
Engine::OverlayRect CloseRect(float screen_width) {
  constexpr float kSide = 80, kMargin = 10;
  return {screen_width - kSide - kMargin, kMargin, kSide, kSide};
}

class HouseAdSlot final : public OverlayAdSlot {
 public:
  HouseAdSlot(Core::AdType kind, const MediationInfo& info, HouseAdsSettings settings)
      : OverlayAdSlot(kind, info.net, info.label), settings_(std::move(settings)) {}

  std::string GetMediationInfo() const override {
    return "House ads, " + std::to_string(settings_.cards.size()) + " cards";
  }

 protected:
  // Nothing to fetch: the cards are the game's own.
  std::string RequestAd() override {
    RecordRequestedPlace();
    // The load is reported from inside the request, so the loaded callbacks run before RequestAd
    // returns.
    OnAdLoaded();
    return {};
  }

  void ShowAd() override {
    // Each show the next card, from the first.
    card_ = next_card_;
    // With three cards the shows go 0, 1, 2, 0. The check avoids a modulo by zero; without cards
    // both indexes stay 0 and Draw falls back to kNoCard.
    if (!settings_.cards.empty()) next_card_ = (next_card_ + 1) % settings_.cards.size();
    OverlayAdSlot::ShowAd();
  }

  void Draw(Engine::Overlay& overlay) override {
    const Engine::Sprite* card = Card();
    const std::string_view title =
        card_ < settings_.titles.size() ? std::string_view(settings_.titles[card_]) : kNoCard;
    if (kind_ == Core::AdType::Small) {
      const Engine::OverlayRect place = BannerRect(loadedPosition, loadedSize);
      overlay.Box(place, title, FittingFont(place, title));
      // The picture goes into a square as high as the banner at its left end, drawn after the box
      // so that it lies on top.
      if (card) overlay.Image(Fit(*card, {place.x, place.y, place.height, place.height}), *card);
      return;
    }
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    overlay.BeginArea({0, 0, w, h}, title);
    // The card gets the middle 80% of the screen: on 1080x1920 that is an 864x1536 area starting
    // at (108, 192).
    if (card) overlay.Image(Fit(*card, {w * 0.1f, h * 0.1f, w * 0.8f, h * 0.8f}), *card);
    if (CloseShown() && overlay.Button(CloseRect(w), kCloseLabel)) PressEndingButton();
    overlay.EndArea();
  }

  bool PressEndingButton() override {
    // A press made from code obeys the same delay as the visible button: before the close button
    // is due, nothing happens and false is returned.
    if (!CloseShown()) return false;
    // Watching the card to its end earns the reward.
    if (kind_ == Core::AdType::Rewarded) OnAdCompleted();
    Close(false);
    return true;
  }

 private:
  static constexpr std::string_view kNoCard = "Flumo";
  // As a real ad: the way out appears only after the card had its moment.
  bool CloseShown() const {
    return IsShown() && Core::MediationManager::Now() - shown_at_ >= settings_.close_delay;
  }

  // The card's picture; none when the card names no sprite the game has.
  const Engine::Sprite* Card() const {
    if (card_ >= settings_.cards.size()) return nullptr;
    return Engine::SpriteLibrary::Get(settings_.cards[card_]);
  }

  // The largest rect of the sprite's proportions centred in `box`.
  static Engine::OverlayRect Fit(const Engine::Sprite& sprite, const Engine::OverlayRect& box) {
    // A sprite without height counts as square, which avoids dividing by zero. A 200x100 sprite in
    // an 80x80 box has aspect 2 and becomes 80x40, moved down by 20; a 100x200 one would be 160
    // high, so it is cut to 40x80 and moved right by 20.
    const float aspect = sprite.pixel_size.y > 0 ? sprite.pixel_size.x / sprite.pixel_size.y : 1;
    float width = box.width, height = box.width / aspect;
    if (height > box.height) height = box.height, width = box.height * aspect;
    return {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
  }

  HouseAdsSettings settings_;
  std::size_t card_ = 0, next_card_ = 0;
};

}  // namespace

std::shared_ptr<IAdProvider> HouseAdsProvider::Create() {
  return std::make_shared<HouseAdsProvider>();
}

void HouseAdsProvider::RegisterCards(std::vector<std::string> sprite_paths,
                                     std::vector<std::string> titles) {
  registered_.cards = std::move(sprite_paths);
  registered_.titles = std::move(titles);
}

void HouseAdsProvider::EndRun() {
  registered_ = {};
}

void HouseAdsProvider::PrepareSettings(const MediationInfo& info) {
  HouseAdsSettings settings = registered_;
  if (!info.settings.empty() && !info.IsDemo()) {
    const auto parsed = info.ParseArgs<HouseAdsSettings>();
    if (!parsed) throw std::invalid_argument("settings are not a JSON object");
    // Cards and titles are replaced together, since titles are matched to cards by index; mixing
    // the two sources would put wrong lines under the pictures.
    if (!parsed->cards.empty()) settings = *parsed;
    // The delay is taken even when the entry names no cards, so an entry can retime the registered
    // ones.
    settings.close_delay = parsed->close_delay;
  }
  // Any earlier settings of this entry go first, because MakeSlot takes the first match and would
  // keep using the old ones.
  std::erase_if(settings_, [&](const auto& kept) { return kept.first == info.identifier(); });
  settings_.emplace_back(info.identifier(), std::move(settings));
}

void HouseAdsProvider::InitMain(IAdProviderListener& listener) {
  listener.OnInitializeDone();
}

std::shared_ptr<AdBannerAgent> HouseAdsProvider::MakeSlot(Core::AdType kind,
                                                          const MediationInfo& info) {
  for (const auto& [identifier, settings] : settings_)
    if (identifier == info.identifier()) return std::make_shared<HouseAdSlot>(kind, info, settings);
  return std::make_shared<HouseAdSlot>(kind, info, registered_);
}

std::shared_ptr<AdBannerAgent> HouseAdsProvider::InitBanner(const MediationInfo& info) {
  return MakeSlot(Core::AdType::Small, info);
}
std::shared_ptr<AdAgent> HouseAdsProvider::InitInterstitial(const MediationInfo& info) {
  return MakeSlot(Core::AdType::Interstitial, info);
}
std::shared_ptr<AdAgent> HouseAdsProvider::InitRewarded(const MediationInfo& info) {
  return MakeSlot(Core::AdType::Rewarded, info);
}

}  // namespace TOLM::ADS::Mediation
