#pragma once
#include <memory>
#include <string>

#include "ads/MediationInfo.h"
#include "ads/mediation/IAdStatus.h"

namespace TOLM::ADS::Core {
class AdBaseManager;
}

namespace TOLM::ADS::Mediation {

// One waterfall entry's place in one type manager: requests, caches and shows one ad of one
// provider. Providers subclass it and report through the On... operations from any thread; a
// report only queues its handler for the main thread and touches nothing else.
class AdAgent : public IAdStatus, public std::enable_shared_from_this<AdAgent> {
 public:
  // A status time at or below this means "never".
  static constexpr double kNoTime = -1.0;
  // Provider or show failures in the manager keep a slot out for this long.
  static constexpr float kErrorDelay = 120.0f;

  // IAdStatus
  Core::AdType GetAdType() const override;
  AdStatus status() const override { return currStatus; }
  std::string GetIdentifier() const override { return entry.identifier(); }
  std::string GetError() const override { return message; }
  bool IsReady() override { return IsAdCached(); }
  void ToggleIgnoreMode() override;
  std::string GetLoadingMode() const override;

  virtual bool IsAdReady() { return IsAdCached(); }
  virtual bool IsAdCached() { return ad_ready; }
  virtual void SetCached() { ad_ready = true; }
  // Drops the cached ad.
  virtual void Dispose() { ad_ready = false; }

  // Reports, safe from any thread while the caller holds the slot.
  void OnAdLoaded();
  // `delay`: 0 retries at the next pass, below 0 after the request interval.
  void OnAdFailedToLoad(std::string error, float delay);
  void OnAdReadyChanged(bool ready, std::string error, float delay);
  void OnAdShown();
  void OnAdClicked();
  void OnAdCompleted();
  void OnAdClosed();

  // Used by the managers on the main thread.
  void SetManager(Core::AdBaseManager* owner, int position, const MediationInfo& info);
  bool TryRequestAd();
  // True when the status time passed and the status moved on.
  bool CheckState(double now);
  void SetErrorState(float delay);
  bool IsWaitingOperation() const;
  bool CheckValidCache();
  void TryShowAd();
  int GetLastResponseTime() const;
  bool IsLoading() const {
    return currStatus == AdStatus::Loading || currStatus == AdStatus::Timeout;
  }
  bool IsVisible() const;
  // Sets the status and its expiry; the owner's status hook hears of it.
  void SetStatus(AdStatus status, double time_stamp);
  bool IsSingleMode() const {
    return entry.load_mode == LoadingNetMode::SingleRequest ||
           entry.load_mode == LoadingNetMode::SingleCache;
  }

  AdStatus currStatus = AdStatus::Pending;
  std::string message;
  int index = -1;
  // Not owned; the manager that holds the slot sets itself here and leaves before it goes.
  Core::AdBaseManager* manager = nullptr;
  MediationInfo entry;
  double status_time_stamp = kNoTime;
  float request_interval = 25.0f;

 protected:
  // Puts the cached ad on screen.
  virtual void ShowAd() = 0;
  // Starts loading; an error text, or empty when the request started.
  virtual std::string RequestAd() = 0;
  void Log(const std::string& line) const;
  void Warning(const std::string& line) const;

 private:
  void HandleLoaded();
  void HandleFailed(const std::string& error, float delay);
  void HandleClosedFirst();
  void HandleClosedSecond();
  void HandleShown();
  void HandleClicked();
  void HandleCompleted();
  void ReleaseRequesting();
  // The show this report belongs to, if it is still on screen.
  bool OnScreen() const { return showing_ && IsVisible(); }
  template <class Handler>
  void Post(Handler handler);

  bool ad_ready = false;
  bool showing_ = false;
  bool completed_ = false;
  double last_request_time_stamp = 0;
};

// An entry that cannot load: blocked, unsupported, or waiting for its network.
class AdAgentInvalid final : public AdAgent {
 public:
  AdAgentInvalid(AdStatus status, std::string why) {
    currStatus = status;
    message = std::move(why);
  }
  std::string GetMediationInfo() const override { return "Invalid agent"; }
  std::string GetNetwork() const override { return entry.net; }

 protected:
  void ShowAd() override { throw std::logic_error("not implemented"); }
  std::string RequestAd() override { throw std::logic_error("not implemented"); }
};

}  // namespace TOLM::ADS::Mediation
