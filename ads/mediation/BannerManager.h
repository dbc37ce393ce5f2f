#pragma once
#include "ads/AdsInterop.h"
#include "ads/mediation/AdBannerAgent.h"
#include "ads/mediation/AdBaseManager.h"

namespace TOLM::ADS::Core {

// The banner waterfall: keeps the wanted banner on screen and swaps to an earlier entry's
// banner once the shown one has been up for a moment.
class BannerManager final : public AdBaseManager {
 public:
  static constexpr float minimum_visible_time = 5.0f;

  static std::shared_ptr<BannerManager> Create(std::span<const std::int32_t> order,
                                               std::span<const MediationInfo> providers,
                                               BannerManager* previous);
  ~BannerManager() override;

  bool IsReady(int index) override;
  bool Show(const std::string& network) override;
  bool Show() override;
  bool Hide() override;
  AdPosition GetPosition() const override { return position; }
  AdSize GetSize() const override { return size; }
  void BeforeRequest(int index) override;
  void OnLoaded(AdAgent& agent) override;
  void OnFailedToLoad(AdAgent& agent) override;
  // The wanted place changed: banners loaded for the old one are requested again.
  void RefreshBannerAd(AdPosition pos, AdSize wanted);
  void UpdateVisible();
  void DelayedUpdateVisible();
  void CancelDelayedUpdateVisible();

  AdPosition position = AdPosition::Bottom_Centered;
  AdSize size = AdSize::Standard_banner_320x50();
  bool visible = false;
  double last_shown_timestamp = 0;
  std::string target_network;

 protected:
  void UpdateStatus(StackInfo& stack) override;

 private:
  BannerManager() : AdBaseManager(AdType::Small) {}
  using PlaceHandler = decltype(AdsInterop::OnRefreshBannerAd)::Handler;
  // Follows the facade's wanted place; handlers of one manager are equal.
  static PlaceHandler RefreshHandler(const BannerManager* key, std::weak_ptr<BannerManager> target);
  Mediation::AdBannerAgent* Banner(int index) const;
  // Picks the banner to show; -1 for none. Hides the previous one when another is picked.
  int ChooseBanner(int prev);

  Engine::RoutineHandle update_visible_delayed;
};

}  // namespace TOLM::ADS::Core
