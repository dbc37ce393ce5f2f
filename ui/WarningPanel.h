#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/DialoguePanel.h"

namespace TOLM {

// The modal message box on the service canvas, raised from anywhere and configured by chained
// calls. Every Show makes a new panel; the newest is the current one. Without its template the
// panel is an invisible empty component on which every call does nothing. `pannel` is the box,
// `blocker` the shaded area around it. Missing elements leave their calls without effect.
class WarningPanel : public DialoguePanel {
 public:
  static constexpr const char* kTemplatePath = "WarningPanel";
  using Call = Engine::Delegate<void()>;
  using ToggleCall = Engine::Delegate<void(bool)>;

  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Text> tigle_text;
  Engine::Ref<Engine::Text> warning_text;
  Engine::Ref<Engine::Toggle> toggle;
  Engine::Ref<Engine::Text> toggle_text;
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Image> process_indicator;
  Engine::Ref<Engine::Button> accept_button;
  Engine::Ref<Engine::Button> cancel_button;
  Engine::Event<> click_on_fade;
  // Real seconds left before the panel closes by itself; at or below -10 none is counted.
  float close_delay = -20;

  WarningPanel() { disable_on_overlap_view = false; }

  static bool IsShown() { return Current() != nullptr; }
  static WarningPanel* Current() { return current_.Get(); }
  // Below the screen fade (an ordered view when asked) or above it.
  static WarningPanel& Show(bool layer_above_fade, bool isOrderedView = true);
  static WarningPanel& Show(const std::string& message, bool layer_above_fade,
                            bool isOrderedView = true);
  // Without it a quoted message would turn into a bool and pick the overload above.
  static WarningPanel& Show(const char* message, bool layer_above_fade, bool isOrderedView = true) {
    return Show(std::string(message), layer_above_fade, isOrderedView);
  }
  static WarningPanel& ShowUpdateApplication();
  // The panel already shown, if any, else a new one with the apology.
  static WarningPanel& ShowWarningTryLater(bool layer_above_fade = true, bool isOrderedView = true);
  static WarningPanel& ShowPleaseWait(bool layer_above_fade = true, bool externalLink = true);
  static void Hide();
  static void ForgetCurrent() { current_ = nullptr; }

  bool IsEmpty() const { return empty_; }
  bool IsDisposed() const { return disposed_; }
  WarningPanel& SetMessage(const std::string& text);
  WarningPanel& SetTitle(const std::string& text);
  WarningPanel& OnAccept(Call call, bool close_on_accept = true);
  WarningPanel& OnCancel(Call call, bool cloase_on_cancel = true);
  // Replaces what a tap on the shaded area does: an earlier closing goes, `call` joins.
  WarningPanel& OnFadeClick(Call call, bool close_on_click);
  // An empty label hides the toggle.
  WarningPanel& SetToggle(const std::string& label, ToggleCall on_toggle = nullptr,
                          bool def_value = true);
  bool TryGetToggleValue(bool& value) const;
  // A tap on the picture presses accept.
  WarningPanel& SetImage(const std::string& sprite);
  WarningPanel& SetEndlessProgress(bool with_rotation = true);
  void SetProgress(float fraction);
  void HideProgressIndicator();
  void HideMessage();
  // Closes the panel after `delay` real seconds, paused or not.
  WarningPanel& HideMessage(float delay);

  void OnVisibilityChanged(bool visible) override;
  void Update() override;
  void OnDestroy() override;

 protected:
  void OnBlockerClick() override { click_on_fade.Invoke(); }
  // The back key does what a tap around the box does; a panel without one stays.
  void OnBackKey() override { click_on_fade.Invoke(); }

 private:
  static WarningPanel& Open(Engine::SceneObject& instance, bool ordered);
  static WarningPanel& MakeEmpty();
  Call CloseHandler() { return Call::Bind(this, &WarningPanel::Close); }
  void Close() { HideMessage(); }
  void PressAccept(const Engine::PointerEventData& pointer);
  void Trigger(const char* name);
  void StartEndless();
  void StopEndless();
  void LeaveEndless();
  Engine::Routine Endless();

  bool empty_ = false;
  bool disposed_ = false;
  bool endless_process_enabled = false;
  bool endless_rotation_ = false;
  Engine::RoutineHandle endless_{};

  static Engine::Ref<WarningPanel> current_;
};

}  // namespace TOLM
