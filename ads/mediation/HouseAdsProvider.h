#pragma once
#include <string>
#include <vector>

#include "ads/AdType.h"
#include "ads/mediation/IAdProvider.h"
#include "engine/format/Json.h"

namespace TOLM::ADS::Mediation {

// One entry's house ads, from its settings text: the cards (sprite paths of the game's own
// art and the line under each) and how long a card stays before its close button appears.
struct HouseAdsSettings {
  std::vector<std::string> cards;
  std::vector<std::string> titles;
  float close_delay = 2.0f;
};

// The maker's own ads ("TOLMTarget"): always filled, never fails, and nothing it shows leaves
// the app. Its cards come from the entry's settings or from what the game registered.
class HouseAdsProvider final : public IAdProvider {
 public:
  static std::shared_ptr<IAdProvider> Create();
  // The game's own art for entries whose settings name none. Call before ads start.
  static void RegisterCards(std::vector<std::string> sprite_paths, std::vector<std::string> titles);
  static void EndRun();

  void PrepareSettings(const MediationInfo& info) override;
  void InitMain(IAdProviderListener& listener) override;
  std::shared_ptr<AdBannerAgent> InitBanner(const MediationInfo& info) override;
  std::shared_ptr<AdAgent> InitInterstitial(const MediationInfo& info) override;
  std::shared_ptr<AdAgent> InitRewarded(const MediationInfo& info) override;

 private:
  std::shared_ptr<AdBannerAgent> MakeSlot(Core::AdType kind, const MediationInfo& info);

  std::vector<std::pair<std::string, HouseAdsSettings>> settings_;
  static inline HouseAdsSettings registered_;
};

}  // namespace TOLM::ADS::Mediation

template <>
struct Engine::JsonFields<TOLM::ADS::Mediation::HouseAdsSettings> {
  using S = TOLM::ADS::Mediation::HouseAdsSettings;
  static constexpr std::tuple fields{JsonField{"cards", &S::cards}, JsonField{"titles", &S::titles},
                                     JsonField{"close_delay", &S::close_delay}};
};
