#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/Network.h"
#include "engine/routine/IRoutine.h"
#include "ui/WarningPanel.h"

namespace TOLM::SceneManagement {

// A routine that ends once the device has a network the player accepts: Wi-Fi, or mobile data
// when the player does not insist on Wi-Fi. While it waits, a dialog asks to connect, or asks
// whether mobile data will do. It gives up after `time_out` real seconds (logged), so a
// download that needs it goes on without the network instead of waiting for ever.
class WaitAllowInternet : public Engine::IRoutine {
 public:
  using Condition = std::function<bool()>;
  static constexpr float kDefaultTimeOut = 60;
  static constexpr int kNoneYet = 255;

  // Mobile data is not acceptable. For the run only; never stored.
  static inline bool isUseWiFiOnly = true;

  // `still_wait` answering false ends the wait; `display_dialog` answering false keeps the dialog
  // away.
  explicit WaitAllowInternet(Condition still_wait = {}, Condition display_dialog = {},
                             float time_out = kDefaultTimeOut);
  ~WaitAllowInternet() override;
  WaitAllowInternet(const WaitAllowInternet&) = delete;
  WaitAllowInternet& operator=(const WaitAllowInternet&) = delete;

  bool Step() override;
  const Engine::Wait& Current() const override { return next_frame_; }
  void Reset() override;

  // The wait ended with a network the player accepts (not by the caller or the time-out).
  bool Allowed() const { return allowed_; }
  bool DialogVisible() const { return dialogVisible; }

  static std::string LangTextWaitNetworcConnection();

 private:
  static bool IsAcceptable(Engine::NetworkReachability reachability);
  bool TimedOut();
  void ShowDialog(Engine::NetworkReachability reachability);
  void HideDialog();

  Condition IsStillWaitReachable;
  Condition isDisplayDialog;
  float time_out_;
  bool dialogVisible = false;
  int currentReachability = kNoneYet;
  Engine::Ref<WarningPanel> panel;
  double started_ = -1;
  bool allowed_ = false;
  Engine::Wait next_frame_;
};

}  // namespace TOLM::SceneManagement
