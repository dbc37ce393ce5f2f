#pragma once
#include <map>
#include <random>
#include <string>

#include "ads/AdType.h"
#include "ads/mediation/IAdProvider.h"
#include "engine/format/Json.h"

namespace TOLM::ADS::Mediation {

// How one Dummy entry answers, from its settings text (a JSON object; empty keeps these).
struct DummySettings {
  float fail_percent = 0.0f;
  float request_delay = 1.0f;
  std::uint32_t seed = 1;
};

// The test provider: answers after a delay, fails a share of requests with "No Fill", and draws
// its ads with the overlay so tests and the autoplayer press them by label.
class DummyProvider final : public IAdProvider {
 public:
  static std::shared_ptr<IAdProvider> Create();

  void PrepareSettings(const MediationInfo& info) override;
  void InitMain(IAdProviderListener& listener) override;
  std::shared_ptr<AdBannerAgent> InitBanner(const MediationInfo& info) override;
  std::shared_ptr<AdAgent> InitInterstitial(const MediationInfo& info) override;
  std::shared_ptr<AdAgent> InitRewarded(const MediationInfo& info) override;

 private:
  std::shared_ptr<AdBannerAgent> MakeSlot(Core::AdType kind, const MediationInfo& info);

  std::map<std::string, DummySettings> settings_;
};

}  // namespace TOLM::ADS::Mediation

template <>
struct Engine::JsonFields<TOLM::ADS::Mediation::DummySettings> {
  using S = TOLM::ADS::Mediation::DummySettings;
  static constexpr std::tuple fields{JsonField{"fail_percent", &S::fail_percent},
                                     JsonField{"request_delay", &S::request_delay},
                                     JsonField{"seed", &S::seed}};
};
