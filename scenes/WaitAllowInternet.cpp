/*
 * Holds a routine back until the network is one the player accepts, and runs the dialog shown
 * meanwhile. Each step tests the network first, then the caller's condition and the time-out, and
 * only then deals with the dialog. The dialog's buttons do not end the wait themselves: they
 * change the shared Wi-Fi-only choice, which the next step reads.
 */
#include "scenes/WaitAllowInternet.h"

#include "engine/format/NumberText.h"
#include "engine/log/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/time/Time.h"
#include "foundation/TextLookup.h"

namespace TOLM::SceneManagement {
namespace {

// The choice is static and outlives the waits, so it is put back to Wi-Fi only through the run
// state.
const Engine::RunState::Registration kRunState{Engine::RunLayer::Scenes, "WaitAllowInternet",
                                               [] { WaitAllowInternet::isUseWiFiOnly = true; }};

bool IsRussian() {
  return TextLookup::Language() == Localization::Language::Russian;
}

// The tables' question fits the waiting dialog. Their mobile-data question would read the other
// way round from its buttons (accept keeps waiting for Wi-Fi), so that dialog keeps its own texts.
std::string ConnectText() {
  return TextLookup::GetString("network.connect",
                               WaitAllowInternet::LangTextWaitNetworcConnection());
}

std::string MobileDataText() {
  return IsRussian() ? "Рекомендуется использовать только сеть WiFi"
                     : "Recommended to use WiFi only";
}

std::string WiFiOnlyText() {
  return IsRussian() ? "Использовать WiFi сеть" : "Using WiFi only";
}

}  // namespace

WaitAllowInternet::WaitAllowInternet(Condition still_wait, Condition display_dialog, float time_out)
    : IsStillWaitReachable(std::move(still_wait)),
      isDisplayDialog(std::move(display_dialog)),
      time_out_(time_out) {}

// A wait stopped from outside (its runner gone) takes its dialog with it.
WaitAllowInternet::~WaitAllowInternet() {
  HideDialog();
}

std::string WaitAllowInternet::LangTextWaitNetworcConnection() {
  return IsRussian() ? "Ожидание сетевого подключения" : "Waiting for network connection";
}

bool WaitAllowInternet::IsAcceptable(Engine::NetworkReachability reachability) {
  using Engine::NetworkReachability;
  return reachability == NetworkReachability::LocalNetwork ||
         (reachability == NetworkReachability::MobileData && !isUseWiFiOnly);
}

// True means another frame of waiting. The order matters: an acceptable network wins even on the
// step where the time has run out.
bool WaitAllowInternet::Step() {
  const Engine::NetworkReachability reachability = Engine::Network::Reachability();
  if (IsAcceptable(reachability)) {
    HideDialog();
    allowed_ = true;
    return false;
  }
  if ((IsStillWaitReachable && !IsStillWaitReachable()) || TimedOut()) {
    HideDialog();
    return false;
  }
  // A dialog only for a state that has held for a frame.
  if (const int state = static_cast<int>(reachability); state != currentReachability) {
    currentReachability = state;
    HideDialog();
    return true;
  }
  if (isDisplayDialog && !isDisplayDialog()) {
    HideDialog();
    return true;
  }
  if (!dialogVisible) ShowDialog(reachability);
  return true;
}

bool WaitAllowInternet::TimedOut() {
  const double now = Engine::Time::RealtimeSinceStartup();
  // The clock starts at the first step that gets this far, not at construction. Started at 12 s
  // with a limit of 60, the wait gives up at the first step from 72 s on; a change of network does
  // not restart it.
  if (started_ < 0) started_ = now;
  if (now - started_ < time_out_) return false;
  Engine::Log::Warning("WaitAllowInternet: no network to use after " +
                       Engine::NumberText::Format(time_out_) + " s; going on without it");
  return true;
}

void WaitAllowInternet::Reset() {
  HideDialog();
  currentReachability = kNoneYet;
  started_ = -1;
  allowed_ = false;
}

void WaitAllowInternet::ShowDialog(Engine::NetworkReachability reachability) {
  WarningPanel& shown = WarningPanel::Show(true, true);
  if (reachability == Engine::NetworkReachability::MobileData) {
    // The callbacks hold the panel and the static choice but not this wait, so they do not depend
    // on its lifetime.
    Engine::Ref<WarningPanel> self = &shown;
    shown.SetMessage(MobileDataText())
        .SetToggle(WiFiOnlyText(), nullptr, true)
        .OnAccept([self] {
          bool wifi_only = true;
          if (self && self->TryGetToggleValue(wifi_only)) isUseWiFiOnly = wifi_only;
        })
        .OnCancel([] { isUseWiFiOnly = false; });
  } else {
    shown.SetMessage(ConnectText()).SetEndlessProgress(true);
  }
  panel = &shown;
  dialogVisible = true;
}

void WaitAllowInternet::HideDialog() {
  if (panel) panel->HideMessage();
  panel = nullptr;
  dialogVisible = false;
}

}  // namespace TOLM::SceneManagement
