#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "ads/MediationInfo.h"
#include "ads/mediation/AdStatus.h"
#include "ads/mediation/IAdProvider.h"

namespace TOLM::ADS::Core {
class AdBaseManager;
}

namespace TOLM::ADS::Mediation {

// One provider network: runs its initialisation with a time-out and tells the waiting type
// managers when it ends. Providers may answer from any thread; the answer is moved to the main
// thread before anything else is touched.
class NetworkWrapper final : public IAdProviderListener,
                             public std::enable_shared_from_this<NetworkWrapper> {
 public:
  static constexpr float init_time_cancel = 5.0f;

  NetworkWrapper(std::shared_ptr<IAdProvider> network_provider, MediationInfo first);
  // A network that cannot be used.
  NetworkWrapper(MediationInfo first, std::string why);

  void SubscribeOnInit(const std::shared_ptr<Core::AdBaseManager>& manager);
  void Init();
  void OnInitialized(bool success, const std::string& message) override;
  void InitCancelByTime();
  void CallManagersOnInit();
  void CallManagersOnInitAndClear();
  void Log(const std::string& message) override;
  void Warning(const std::string& message) override;
  std::string GetName() const;

  std::shared_ptr<IAdProvider> provider;
  MediationInfo info;
  AdStatus state = AdStatus::Pending;
  std::string error_message;

 private:
  void HandleInitialized(bool success, const std::string& message);
  void CallManagersNextFrame(bool clear);

  std::vector<std::weak_ptr<Core::AdBaseManager>> call_on_init;
};

}  // namespace TOLM::ADS::Mediation
