#include "ui/WarningPanel.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/format/EnumNames.h"
#include "engine/platform/Application.h"
#include "engine/runtime/RunState.h"
#include "engine/time/Time.h"
#include "foundation/ConstSettings.h"
#include "foundation/DelayedCallHandler.h"
#include "foundation/LogException.h"
#include "foundation/OrderedViewsManager.h"
#include "foundation/ServiceContainer.h"
#include "foundation/TextLookup.h"
#include "ui/PointerClickHandler.h"

namespace TOLM {
namespace {

// Time between the start of hiding and the destruction of the object, which leaves room for the
// closing animation.
constexpr float kDestroyDelay = 0.5f;
// The default close_delay of -20 lies below this limit, so a new panel has no countdown running.
constexpr float kNoCountDown = -10;
constexpr float kRotationSpeed = -180;  // degrees per real second, clockwise

struct LanguageText {
  const char* language;
  const char* text;
};

// The keys must match the names EnumNames gives for Localization::Language. A language without an
// entry, English among them, gets the English text from PleaseWaitText.
constexpr LanguageText kPleaseWait[] = {
    {"Arabic", "ارجوك انتظر"},
    {"Chinese", "请耐心等待"},
    {"French", "S'il vous plaît, attendez"},
    {"German", "Warten Sie mal"},
    {"Italian", "Attendere prego"},
    {"Polish", "Proszę czekać"},
    {"Portuguese", "Por favor aguarde"},
    {"Russian", "Пожалуйста, подождите"},
    {"Spanish", "Por favor espera"},
};

// The game's language, which a child may have chosen over the device's.
bool IsRussian() {
  return TextLookup::Language() == Localization::Language::Russian;
}

std::string PleaseWaitText() {
  const std::string_view language =
      Engine::EnumNames<Localization::Language>::ToString(TextLookup::Language());
  for (const LanguageText& entry : kPleaseWait)
    if (language == entry.language) return entry.text;
  return "Please wait";
}

// Switches the element's whole object, children included; a null element is skipped, so callers
// need not check.
void SetShown(Engine::Component* element, bool shown) {
  if (element) element->Owner().SetActive(shown);
}

}  // namespace

Engine::Ref<WarningPanel> WarningPanel::current_;
// current_ is static and outlives any one panel, so RunState is given a callback that clears it.
const Engine::RunState::Registration kWarningPanelRunState{Engine::RunLayer::Ui, "WarningPanel",
                                                           [] { WarningPanel::ForgetCurrent(); }};

// --- showing -------------------------------------------------------------------------

WarningPanel& WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
  // An earlier panel is not closed here; it only stops being current, so Hide no longer reaches
  // it.
  current_ = nullptr;
  Engine::SceneObject* instance = ServiceContainer::InstantiateUI(kTemplatePath, !layer_above_fade);
  WarningPanel* panel = instance ? instance->GetComponent<WarningPanel>() : nullptr;
  if (!panel) {
    if (instance) Engine::Object::Destroy(instance);
    return MakeEmpty();
  }
  // A panel above the fade is not an ordered view, whatever the caller asked: Show(true, true)
  // opens with `ordered` false.
  return Open(*instance, isOrderedView && !layer_above_fade);
}

WarningPanel& WarningPanel::Show(const std::string& message, bool layer_above_fade,
                                 bool isOrderedView) {
  return Show(layer_above_fade, isOrderedView).SetMessage(message);
}

// The instance must carry a WarningPanel, which Show has checked. The scale is set to zero before
// activation so that the box does not appear at full size first, and current_ is set before
// ShowPannel and the trigger run.
WarningPanel& WarningPanel::Open(Engine::SceneObject& instance, bool ordered) {
  WarningPanel& panel = *instance.GetComponent<WarningPanel>();
  panel.contains_external_links = ordered;
  panel.order_of_view = 0;
  if (panel.pannel) panel.pannel->SetLocalScale({0, 0, 0});  // it grows from nothing
  instance.SetActive(true);
  current_ = &panel;
  panel.ShowPannel(true, true);
  panel.Trigger("Show");
  return panel;
}

// The component is added through ServiceContainer and has no object of its own, which is why
// HideMessage destroys just the component in this case. It counts as current, so IsShown is true
// until it is hidden.
WarningPanel& WarningPanel::MakeEmpty() {
  Engine::Log::Warning("WarningPanel: Prefab not found to path " + std::string(kTemplatePath));
  auto& panel = ServiceContainer::AddComponent<WarningPanel>();
  panel.empty_ = true;
  current_ = &panel;
  return panel;
}

WarningPanel& WarningPanel::ShowUpdateApplication() {
  const bool russian = IsRussian();
  WarningPanel& panel =
      Show(russian ? "Пожалуйста обновите игру!" : "Please update!", true)
          .SetTitle(russian ? "Вышло важное обновление!" : "Update is available!");
  // On Android the panel stays, so that a player who comes back still sees why.
  if (Engine::Application::Platform() == Engine::RuntimePlatform::Android)
    return panel.OnAccept(
        [] { Engine::Application::OpenURL(ConstSettings::GetApplicationMarketURL()); }, false);
  return panel.OnAccept(nullptr, true);
}

WarningPanel& WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
  // Whatever panel is current is returned unchanged, and both arguments are then ignored. Repeated
  // failures therefore do not stack up boxes, but calls chained to the result act on that existing
  // panel.
  if (WarningPanel* shown = Current()) return *shown;
  return Show(IsRussian() ? "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."
                          : "Oh, something broken. Please try again later.",
              layer_above_fade, isOrderedView);
}

WarningPanel& WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
  // No button is shown, so a tap on the shade or the back key is the player's way to close it.
  // With the default arguments the panel lies above the fade and is not ordered.
  return Show(PleaseWaitText(), layer_above_fade, externalLink)
      .SetEndlessProgress(true)
      .OnFadeClick(nullptr, true);
}

void WarningPanel::Hide() {
  if (WarningPanel* panel = Current()) panel->HideMessage();
}

// --- configuration --------------------------------------------------------------------

WarningPanel& WarningPanel::SetMessage(const std::string& text) {
  if (empty_ || !warning_text) return *this;
  SetShown(warning_text.Get(), true);
  warning_text->SetText(text);
  return *this;
}

WarningPanel& WarningPanel::SetTitle(const std::string& text) {
  if (empty_ || !tigle_text) return *this;
  SetShown(tigle_text.Get(), true);
  tigle_text->SetText(text);
  return *this;
}

// Calls add up: a second OnAccept keeps the first handler. `call` is added before the closing
// handler. Several closing handlers do no harm, since HideMessage returns at once on a disposed
// panel.
WarningPanel& WarningPanel::OnAccept(Call call, bool close_on_accept) {
  if (empty_ || !accept_button) return *this;
  SetShown(accept_button.Get(), true);
  accept_button->onClick.Add(std::move(call));
  if (close_on_accept) accept_button->onClick.Add(CloseHandler());
  return *this;
}

WarningPanel& WarningPanel::OnCancel(Call call, bool cloase_on_cancel) {
  if (empty_ || !cancel_button) return *this;
  SetShown(cancel_button.Get(), true);
  cancel_button->onClick.Add(std::move(call));
  if (cloase_on_cancel) cancel_button->onClick.Add(CloseHandler());
  return *this;
}

WarningPanel& WarningPanel::OnFadeClick(Call call, bool close_on_click) {
  if (empty_) return *this;
  // Removing the closing handler first keeps it from being added twice and lets a later call
  // withdraw it: ShowPleaseWait().OnFadeClick(f, false) leaves the panel open on a tap. Calls
  // added earlier stay.
  click_on_fade.Remove(CloseHandler());
  click_on_fade.Add(std::move(call));
  if (close_on_click) click_on_fade.Add(CloseHandler());
  return *this;
}

WarningPanel& WarningPanel::SetToggle(const std::string& label, ToggleCall on_toggle,
                                      bool def_value) {
  if (empty_ || !toggle) return *this;
  if (label.empty()) {
    SetShown(toggle.Get(), false);
    return *this;
  }
  SetShown(toggle.Get(), true);
  if (toggle_text) toggle_text->SetText(label);
  // Listeners are cleared before the default is set and the new one is added after it, so setting
  // the default notifies neither the old callback nor the new one.
  toggle->onValueChanged.Clear();
  toggle->SetIsOn(def_value);
  toggle->onValueChanged.Add(std::move(on_toggle));
  return *this;
}

// On false `value` is left untouched. A toggle that exists but is hidden still reports its state.
bool WarningPanel::TryGetToggleValue(bool& value) const {
  if (empty_ || !toggle) return false;
  value = toggle->IsOn();
  return true;
}

WarningPanel& WarningPanel::SetImage(const std::string& sprite) {
  if (empty_ || !image) return *this;
  SetShown(image.Get(), true);
  image->SetSprite(sprite);
  Engine::SceneObject& object = image->Owner();
  PointerClickHandler* handler = object.GetComponent<PointerClickHandler>();
  if (!handler) handler = &object.AddComponent<PointerClickHandler>();
  handler->click += PointerClickHandler::Handler::Bind(this, &WarningPanel::PressAccept);
  return *this;
}

// Invokes the button's event directly, so the picture runs the same handlers as the button,
// closing included, even while the button is hidden.
void WarningPanel::PressAccept(const Engine::PointerEventData&) {
  if (accept_button) accept_button->onClick.Invoke();
}

// --- progress ---------------------------------------------------------------------------

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
  // While the animation is on, a further call returns here and its `with_rotation` has no effect.
  if (empty_ || endless_process_enabled || !process_indicator) return *this;
  SetShown(process_indicator.Get(), true);
  endless_rotation_ = with_rotation;
  endless_process_enabled = true;
  StartEndless();
  return *this;
}

void WarningPanel::SetProgress(float fraction) {
  if (empty_ || !process_indicator) return;
  try {
    // Must come before the fill is set: otherwise the routine would overwrite the fraction on its
    // next frame, and the indicator could stay turned or mirrored.
    LeaveEndless();
    SetShown(process_indicator.Get(), true);
    process_indicator->SetFillAmount(fraction);
  } catch (...) {
    LogException(std::current_exception(), "Warning Panel progress");
  }
}

void WarningPanel::HideProgressIndicator() {
  if (empty_) return;
  LeaveEndless();
  SetShown(process_indicator.Get(), false);
}

// Stopping first keeps to one routine at a time. On an inactive object nothing starts, but
// endless_process_enabled stays true, so OnVisibilityChanged can start it later.
void WarningPanel::StartEndless() {
  StopEndless();
  if (Owner().ActiveInHierarchy()) endless_ = Engine::StartRoutine(*this, Endless());
}

// Leaves endless_process_enabled alone, so a covered panel can resume; LeaveEndless is the one
// that ends the mode.
void WarningPanel::StopEndless() {
  if (endless_ == Engine::RoutineHandle{}) return;
  Engine::StopRoutine(endless_);
  endless_ = {};
}

void WarningPanel::LeaveEndless() {
  if (!endless_process_enabled) return;
  endless_process_enabled = false;
  StopEndless();
  if (process_indicator) {
    Engine::Transform& t = process_indicator->GetTransform();
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
  }
}

// The fill runs up for a second and down for a second; the indicator turns over at each end,
// once per turn, so that it seems to run on round the circle.
Engine::Routine WarningPanel::Endless() {
  bool rising = true;
  for (;;) {
    if (!process_indicator) co_return;
    // Real time modulo two seconds: 0.3 gives a rising fill of 0.3, while 1.25 gives a falling
    // fill of 2 - 1.25 = 0.75.
    const double phase = std::fmod(Engine::Time::RealtimeSinceStartup(), 2.0);
    const bool now_rising = phase < 1;
    process_indicator->SetFillAmount(static_cast<float>(now_rising ? phase : 2 - phase));
    Engine::Transform& t = process_indicator->GetTransform();
    // True once per change of direction. A routine that starts in the falling half flips on its
    // first pass, because `rising` begins as true.
    if (now_rising != rising) {
      const float x = t.LocalScale().x;
      t.SetLocalScale({x < 0 ? 1.0f : -1.0f, 1, 1});
      rising = now_rising;
    }
    if (endless_rotation_) {
      Engine::Vector3 angles = t.LocalEulerAngles();
      // fmod keeps the angle within one turn; half a second adds -180 * 0.5 = -90 degrees.
      angles.z = std::fmod(angles.z + kRotationSpeed * Engine::Time::UnscaledDeltaTime(), 360.0f);
      t.SetLocalEulerAngles(angles);
    }
    co_yield Engine::Wait::NextFrame();
  }
}

// --- closing ------------------------------------------------------------------------------

void WarningPanel::HideMessage() {
  if (disposed_) return;
  // Set before anything else, so that a second tap, the countdown or a visibility change caused by
  // ShowPannel cannot start the closing again.
  disposed_ = true;
  if (current_ == this) current_ = nullptr;
  if (empty_) {
    OrderedViewsManager::RemoveView(this);
    Engine::Object::Destroy(this);
    return;
  }
  Trigger("Hide");
  ShowPannel(false, true);
  // The object may be destroyed before the delayed call runs; the Ref then tests false and the
  // callback does nothing.
  Engine::Ref<WarningPanel> self = this;
  DelayedCallHandler::DelayedCall(
      [self] {
        if (!self) return;
        OrderedViewsManager::RemoveView(self.Get());
        Engine::Object::Destroy(&self->Owner());
      },
      kDestroyDelay);
}

// A new value replaces a countdown in progress, and one at or below -10 cancels it. An empty panel
// ignores the call.
WarningPanel& WarningPanel::HideMessage(float delay) {
  if (!empty_) close_delay = delay;
  return *this;
}

void WarningPanel::Update() {
  if (close_delay <= kNoCountDown) return;
  // Tested before the subtraction, so a delay of 0 closes on the next Update that finds it
  // negative. Later updates go on counting down to -10, and their HideMessage calls return at
  // once.
  if (close_delay < 0) HideMessage();
  close_delay -= Engine::Time::UnscaledDeltaTime();
}

void WarningPanel::OnDestroy() {
  DialoguePanel::OnDestroy();
  // Covers panels destroyed without HideMessage, which would otherwise stay listed as views.
  OrderedViewsManager::RemoveView(this);
  if (current_ == this) current_ = nullptr;
}

// --- ordered views ------------------------------------------------------------------------

void WarningPanel::OnVisibilityChanged(bool visible) {
  // An empty panel has no box and stops here; a closing one must not be activated or become
  // current again.
  if (disposed_ || !pannel) return;
  if (!visible) {
    StopEndless();
    if (disable_on_overlap_view)
      HideMessage();
    else
      ActivatePanelObjects(false);
    return;
  }
  // Has to be read before ActivatePanelObjects(true), which would hide the difference. A panel
  // that was not hidden becomes current but does not replay its Show trigger or restart its
  // animation.
  const bool was_hidden = !pannel->Owner().ActiveSelf();
  ActivatePanelObjects(true);
  current_ = this;
  if (!was_hidden) return;
  Trigger("Show");
  if (endless_process_enabled) StartEndless();
}

void WarningPanel::Trigger(const char* name) {
  if (animator) animator->SetTrigger(name);
}

}  // namespace TOLM
