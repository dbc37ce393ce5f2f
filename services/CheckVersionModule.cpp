/*
 * Looks for a newer version in the store and passes the finding to whatever can show it.
 * StaticAwake queues CheckVersion, which either starts the download routine or goes straight to
 * ShowCheckResult; the routine ends in Finish, which records the state and then shows the result
 * too. The newer version and the time it was first seen live in the prefs store, so a start
 * without a download still offers what an earlier one found.
 */
#include "services/CheckVersionModule.h"

#include <memory>
#include <typeinfo>

#include "engine/content/PrefsStore.h"
#include "engine/format/Url.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "engine/platform/Network.h"
#include "engine/runtime/RunState.h"
#include "foundation/AwakeStatic.h"
#include "foundation/ConstSettings.h"
#include "foundation/NextFrameCall.h"
#include "foundation/RoutineHandler.h"
#include "foundation/TOLMSettings.h"
#include "foundation/Utils.h"
#include "services/StoreVersion.h"

namespace TOLM {

CheckVersionModule::VersionChecked CheckVersionModule::on_version_checked_;
CheckVersionModule::UpdateOffer CheckVersionModule::offer_;
CheckVersionModule::State CheckVersionModule::state_ = CheckVersionModule::State::NotRun;
int CheckVersionModule::offers_shown_ = 0;
bool CheckVersionModule::last_insisted_ = false;

void CheckVersionModule::StaticAwake() {
  AwakeStatic::Done(typeid(CheckVersionModule));
  if (Engine::Application::Platform() != Engine::RuntimePlatform::Android) return;
  NextFrameCall::Add(&CheckVersion);
}

void CheckVersionModule::CheckVersion() {
  // StorePageUrl is tested last because it logs a bad host: the error appears only when a check is
  // due and the network is reachable.
  if (Engine::Network::IsReachable() && Utils::HasTimePassed(kLastCheckKey, 1, true) &&
      !StorePageUrl().empty()) {
    state_ = State::Downloading;
    RoutineHandler::Start(DownloadVersionGooglePlay());
    return;
  }
  ShowCheckResult();
}

std::string CheckVersionModule::StorePageUrl() {
  const std::string& host = TOLMSettings::settings().store_page_host;
  if (!Engine::Url::IsAbsoluteHttps(host)) {
    // An empty host turns the download off silently; only a filled-in but unusable one is logged.
    if (!host.empty())
      Engine::Log::Error("Check version: the store page host is not an absolute https address: " +
                         host);
    return "";
  }
  return host +
         "/store/apps/details?id=" + Engine::Url::Escape(ConstSettings::GetApplicationAlias()) +
         "&hl=en";
}

Engine::Routine CheckVersionModule::DownloadVersionGooglePlay() {
  const std::shared_ptr<Engine::HttpRequest> request =
      Engine::Http::Get(StorePageUrl(), kRequestTimeoutSeconds);
  while (!request->IsDone()) co_yield Engine::Wait::NextFrame();
  if (request->HasError()) {
    Engine::Log::Error("Check version on market fail! Error:" + request->Error());
    Finish(State::Failed);
    co_return;
  }
  // Written once a page has arrived, before it is searched: a failed request never gets here,
  // while a page without a readable version still counts as a check.
  Utils::SetCurrentTimeToPref(kLastCheckKey);
  const auto version = StoreVersion::Find(request->Text());
  if (!version) {
    Engine::Log::Warning("Check version: the store page shows no readable version; no update.");
    Finish(State::NoVersionOnPage);
    co_return;
  }
  // Has to come before Finish, which reads the stored version to decide on the offer.
  CompareVersion(*version);
  Finish(State::Checked);
}

void CheckVersionModule::CompareVersion(const std::string& loadedVersion) {
  if (!StoreVersion::IsNewer(loadedVersion, Engine::Application::Version())) {
    Engine::PrefsStore::DeleteKey(kFirstSeenKey);
    Engine::PrefsStore::DeleteKey(kVersionKey);
  } else {
    Engine::PrefsStore::SetString(kVersionKey, loadedVersion);
    // An existing time is kept: if the store moves from 1.1 to 1.2 while the player stays on 1.0,
    // the 14 days do not start again.
    if (!Engine::PrefsStore::HasKey(kFirstSeenKey)) Utils::SetCurrentTimeToPref(kFirstSeenKey);
  }
  NextFrameCall::SavePrefs();
  // Subscribers hear of older and equal versions too. During the routine they run before Finish,
  // so LastState still says Downloading.
  on_version_checked_.Invoke(loadedVersion);
}

bool CheckVersionModule::IsAvailableUpdateApp() {
  // The stored text is checked again: the prefs file comes from outside.
  const std::string stored = Engine::PrefsStore::GetString(kVersionKey);
  // Comparing with the running version ends the offer right after an update, even before a
  // download clears the keys.
  return !stored.empty() && StoreVersion::IsNewer(stored, Engine::Application::Version());
}

void CheckVersionModule::ShowCheckResult() {
  if (!IsAvailableUpdateApp()) return;
  last_insisted_ = Utils::HasTimePassed(kFirstSeenKey, kInsistAfterDays, false);
  // Counts the offer even when no handler is set and it is only logged.
  ++offers_shown_;
  if (offer_) {
    offer_(last_insisted_);
    return;
  }
  Engine::Log::Warning("Check version: version " + Engine::PrefsStore::GetString(kVersionKey) +
                       " is in the store; nothing here can offer it yet.");
}

void CheckVersionModule::SubscribeVersionChecked(VersionChecked::Handler handler) {
  on_version_checked_ += std::move(handler);
}

void CheckVersionModule::UnsubscribeVersionChecked(const VersionChecked::Handler& handler) {
  on_version_checked_ -= handler;
}

void CheckVersionModule::SetUpdateOffer(UpdateOffer offer) {
  offer_ = std::move(offer);
}

void CheckVersionModule::Reset() {
  on_version_checked_.Clear();
  offer_ = nullptr;
  state_ = State::NotRun;
  offers_shown_ = 0;
  last_insisted_ = false;
}

void CheckVersionModule::Finish(State state) {
  state_ = state;
  // Failed states come through here as well, so a version found earlier is offered even when
  // today's download fails.
  ShowCheckResult();
}

namespace {

const Engine::RunState::Registration kReset{Engine::RunLayer::Services, "CheckVersionModule",
                                            &CheckVersionModule::Reset};

}  // namespace

}  // namespace TOLM
