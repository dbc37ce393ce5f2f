#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "foundation/AgentObject.h"
#include "foundation/IFadeCallbackReceiver.h"

namespace Engine {
class CanvasGroup;
class Graphic;
}  // namespace Engine

namespace TOLM {

// The full-screen fade on the service canvas: hides and reveals the screen in real time, with an
// optional loading display, and tells its receivers when the screen gets dark and when it is
// fully visible again. Without its template, fades end at once but receivers are still told.
class ServiceFade : public AgentObject<ServiceFade> {
 public:
  static constexpr const char* kTemplatePath = "FadeScreen";
  using Callback = std::function<void()>;
  using Handle = Engine::RoutineHandle;

  // One fade animation; the global job while it runs.
  class FadeJob : public Engine::CustomInstruction {
   public:
    FadeJob(Engine::CanvasGroup* target, float alpha, float multiplier, Callback callback);
    bool KeepWaiting() override;
    void Interrupt();
    Handle job;

   private:
    void Finish();
    Engine::Ref<Engine::CanvasGroup> target_;
    float alpha_;
    float multiplier_;
    Callback callback_;
  };

  static Handle FadeScreen(float target_alpha, float duration, Callback callback,
                           Engine::Color background_color = Engine::Color::Clear());
  // Interrupts a running fade and sets the opacity at once.
  static void SetAlpha(float target_alpha);
  static void SceneTransition(bool open, Callback callback, float fade_time);
  static void ShowLoadingUI();
  static void HideLoadingUI();
  // The fade's opacity now (0 when there is no fade).
  static float CurrentAlpha();

  static void AddReceiver(IFadeCallbackReceiver* receiver);
  static void RemoveReceiver(IFadeCallbackReceiver* receiver);
  template <class T>
  static void RemoveReceiver();
  template <class T>
  static T* FindReceiver();

  Engine::Color default_color;

 protected:
  void OnAgentAwake() override;
  void OnAgentDestroy() override;

 private:
  static bool CheckFade();
  static void FinishJob();
  static void Notify(void (IFadeCallbackReceiver::*notice)());
  static void NotifyDark();
  static void NotifyVisible();
  static void SetLoadingActive(bool active);

  using ReceiverRef = std::weak_ptr<IFadeCallbackReceiver*>;
  // The receiver, or none once it was destroyed.
  static IFadeCallbackReceiver* Alive(const ReceiverRef& ref);

  static std::vector<ReceiverRef> fade_receivers_;
  static std::shared_ptr<FadeJob> fade_job_;

  Engine::CanvasGroup* fade_group_ = nullptr;
  Engine::Graphic* background_ = nullptr;
  std::vector<Engine::Ref<Engine::SceneObject>> children_;
};

template <class T>
void ServiceFade::RemoveReceiver() {
  std::erase_if(fade_receivers_, [](const ReceiverRef& ref) {
    IFadeCallbackReceiver* r = Alive(ref);
    return !r || dynamic_cast<T*>(r);
  });
}

template <class T>
T* ServiceFade::FindReceiver() {
  for (const ReceiverRef& ref : fade_receivers_)
    if (T* found = dynamic_cast<T*>(Alive(ref))) return found;
  return nullptr;
}

}  // namespace TOLM
