#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/format/EnumNames.h"
#include "engine/routine/Routine.h"
#include "foundation/SafeEvent.h"

namespace TOLM {

// Once a day on Android, reads the store's application page for the version it offers. A newer
// version is offered to the player at every start; known for more than 14 days, declining it
// quits the game.
class CheckVersionModule {
 public:
  static constexpr std::string_view kLastCheckKey = "dateVersLastCheck";
  static constexpr std::string_view kVersionKey = "requereVersionUpdateStr";
  static constexpr std::string_view kFirstSeenKey = "dateFirstRequereUpdate";
  static constexpr int kInsistAfterDays = 14;
  static constexpr double kRequestTimeoutSeconds = 30;

  // Shows the update request; `insist` makes declining it quit the game.
  using UpdateOffer = std::function<void(bool insist)>;
  using VersionChecked = SafeEvent<std::string>;

  // Start-up initialiser, after the start scene has loaded.
  static void StaticAwake();
  static void CheckVersion();
  static Engine::Routine DownloadVersionGooglePlay();
  static void CompareVersion(const std::string& loadedVersion);
  static bool IsAvailableUpdateApp();
  static void ShowCheckResult();
  // The store page of this application; "" when the settings give no https host.
  static std::string StorePageUrl();

  static void SubscribeVersionChecked(VersionChecked::Handler handler);
  static void UnsubscribeVersionChecked(const VersionChecked::Handler& handler);

  // The interface that shows the request; without one the request is only logged.
  static void SetUpdateOffer(UpdateOffer offer);

  // For the run report: what the last check and the last offer did.
  enum class State { NotRun, Downloading, Failed, NoVersionOnPage, Checked };
  static State LastState() { return state_; }
  static int OffersShown() { return offers_shown_; }
  static bool LastOfferInsisted() { return last_insisted_; }

  static void Reset();

 private:
  static void Finish(State state);

  static VersionChecked on_version_checked_;
  static UpdateOffer offer_;
  static State state_;
  static int offers_shown_;
  static bool last_insisted_;
};

}  // namespace TOLM

template <>
struct Engine::EnumTable<TOLM::CheckVersionModule::State> {
  using S = TOLM::CheckVersionModule::State;
  static constexpr EnumName<S> entries[] = {
      {S::NotRun, "NotRun"},   {S::Downloading, "Downloading"},
      {S::Failed, "Failed"},   {S::NoVersionOnPage, "NoVersionOnPage"},
      {S::Checked, "Checked"},
  };
};
