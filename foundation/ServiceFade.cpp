/*
 * Moves the opacity of a canvas group to a target, either at once or through a FadeJob that the
 * routine scheduler polls. The one running job and the receiver list are static; a new fade or
 * SetAlpha first interrupts the running job, whose callback is still called. Receivers hear of
 * darkness before the fade to dark starts, but of full visibility only after the fade to clear has
 * ended.
 */
#include "foundation/ServiceFade.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "foundation/LogException.h"
#include "foundation/RoutineHandler.h"

namespace TOLM {

std::vector<ServiceFade::ReceiverRef> ServiceFade::fade_receivers_;
std::shared_ptr<ServiceFade::FadeJob> ServiceFade::fade_job_;

namespace {

// A fully transparent colour stands for "none given": FadeScreen then uses the template's own
// colour.
bool IsClear(Engine::Color c) {
  return c.a <= 0;
}

// From the fade's routine or an interruption a failure has no caller to reach: logged here.
void CallOnce(ServiceFade::Callback& callback) {
  // Emptied before the call, so that neither a callback that leads back here nor a later call can
  // run it twice.
  ServiceFade::Callback call = std::exchange(callback, nullptr);
  if (!call) return;
  try {
    call();
  } catch (const std::exception& e) {
    LogException(e, "Service Fade Callback");
  }
}

}  // namespace

// --- the fade job ---------------------------------------------------------------

ServiceFade::FadeJob::FadeJob(Engine::CanvasGroup* target, float alpha, float multiplier,
                              Callback callback)
    : target_(target),
      alpha_(std::clamp(alpha, 0.0f, 1.0f)),
      multiplier_(multiplier),
      callback_(std::move(callback)) {}

bool ServiceFade::FadeJob::KeepWaiting() {
  Engine::CanvasGroup* group = target_.Get();
  // A lost group, a multiplier of zero or a reached target all end the fade.
  if (group && multiplier_ > 0 && group->alpha != alpha_) {
    const float step = Engine::Time::UnscaledDeltaTime() * multiplier_;
    const float left = alpha_ - group->alpha;
    // The last step lands exactly on alpha_, which the equality test above relies on. With
    // multiplier 2 and a frame of 0.1 s the step is 0.2: from 0.5 the alpha goes to 0.7, 0.9, then
    // 1 instead of 1.1. Finish comes with the next poll.
    group->alpha = std::fabs(left) <= step ? alpha_ : group->alpha + std::copysign(step, left);
    return true;
  }
  Finish();
  return false;
}

void ServiceFade::FadeJob::Finish() {
  // Cleared before the notices and the callback, so a fade started from them does not interrupt
  // this finished one. The comparison spares a newer job.
  if (fade_job_.get() == this) fade_job_.reset();
  job = {};
  if (alpha_ < 0.01f) {
    if (agent) agent->Owner().SetActive(false);
    NotifyVisible();
  }
  CallOnce(callback_);
}

void ServiceFade::FadeJob::Interrupt() {
  Engine::Log::Warning(
      "ServieFade ► The current dimming operation is interrupted to start a new one.");
  // The opacity stays where the routine left it; the target is not applied. The routine is stopped
  // before the callback, which may start a new fade.
  RoutineHandler::Stop(job);
  job = {};
  CallOnce(callback_);
}

// --- the agent ----------------------------------------------------------------------

void ServiceFade::OnAgentAwake() {
  fade_group_ = GetComponent<Engine::CanvasGroup>();
  if (!fade_group_) fade_group_ = &Owner().AddComponent<Engine::CanvasGroup>();
  background_ = GetComponent<Engine::Graphic>();
  if (background_) default_color = background_->color;
  Engine::Transform& t = GetTransform();
  // The direct children are what SetLoadingActive later shows and hides.
  for (int i = 0; i < t.ChildCount(); ++i) children_.emplace_back(&t.GetChild(i)->Owner());
  Owner().SetActive(false);
}

// A fade ends with its run: its routine and callback belong to that run.
void ServiceFade::OnAgentDestroy() {
  // Dropped without Interrupt, so the callback is not called here.
  fade_job_.reset();
}

bool ServiceFade::CheckFade() {
  return CheckUIAgent(kTemplatePath, true) && agent;
}

void ServiceFade::FinishJob() {
  if (!fade_job_) return;
  // Moved out first: a callback that starts a fade finds no job to interrupt again, and the local
  // pointer keeps this one alive until its callback returns.
  std::shared_ptr<FadeJob> job = std::move(fade_job_);
  job->Interrupt();
}

ServiceFade::Handle ServiceFade::FadeScreen(float target_alpha, float duration, Callback callback,
                                            Engine::Color background_color) {
  if (!CheckFade()) {
    // With no fade to show, a target of 1 still reports dark and 0 reports visible, while 0.5
    // reports neither.
    if (target_alpha > 0.99f)
      NotifyDark();
    else if (target_alpha < 0.1f)
      NotifyVisible();
    if (callback) callback();
    return {};
  }
  FinishJob();
  ServiceFade& fade = *agent;
  if (fade.background_)
    fade.background_->color = IsClear(background_color) ? fade.default_color : background_color;
  // Only a target above 0.9 activates the object; other targets leave its active state as it is at
  // this point.
  if (target_alpha > 0.9f) {
    NotifyDark();
    fade.Owner().SetActive(true);
  }
  if (duration > 0) {
    // Alpha per second: from 0.25 to 1 in 0.5 s gives 1.5. A fade cut short and restarted
    // therefore still takes the full duration.
    const float multiplier = std::fabs(target_alpha - fade.fade_group_->alpha) / duration;
    auto job =
        std::make_shared<FadeJob>(fade.fade_group_, target_alpha, multiplier, std::move(callback));
    // Stored before the start, so that Finish can find and clear the job even if it ends within
    // Start. In that case the caller gets an empty handle.
    fade_job_ = job;
    job->job = RoutineHandler::Start(job);
    return Engine::RoutineScheduler::Current().IsRunning(job->job) ? job->job : Handle{};
  }
  // Without a duration the end state is set here, in the same order as in Finish: hide, notify,
  // call back.
  fade.fade_group_->alpha = std::clamp(target_alpha, 0.0f, 1.0f);
  if (target_alpha < 0.01f) {
    fade.Owner().SetActive(false);
    NotifyVisible();
  }
  if (callback) callback();
  return {};
}

void ServiceFade::SetAlpha(float target_alpha) {
  FinishJob();
  // Receivers are not told, and the object is neither shown nor hidden.
  if (agent && agent->fade_group_) agent->fade_group_->alpha = std::clamp(target_alpha, 0.0f, 1.0f);
}

void ServiceFade::SceneTransition(bool open, Callback callback, float fade_time) {
  FadeScreen(open ? 0.0f : 1.0f, fade_time, std::move(callback));
}

float ServiceFade::CurrentAlpha() {
  return agent && agent->fade_group_ ? agent->fade_group_->alpha : 0.0f;
}

void ServiceFade::SetLoadingActive(bool active) {
  if (!agent) return;
  for (auto& child : agent->children_)
    if (child) child->SetActive(active);
}

void ServiceFade::ShowLoadingUI() {
  SetLoadingActive(true);
}
void ServiceFade::HideLoadingUI() {
  SetLoadingActive(false);
}

IFadeCallbackReceiver* ServiceFade::Alive(const ReceiverRef& ref) {
  const std::shared_ptr<IFadeCallbackReceiver*> life = ref.lock();
  return life ? *life : nullptr;
}

void ServiceFade::AddReceiver(IFadeCallbackReceiver* receiver) {
  if (!receiver) return;
  // Expired entries are dropped on each addition, so they do not pile up.
  std::erase_if(fade_receivers_, [](const ReceiverRef& ref) { return ref.expired(); });
  for (const ReceiverRef& ref : fade_receivers_)
    if (Alive(ref) == receiver) return;
  fade_receivers_.push_back(receiver->Life());
}

void ServiceFade::RemoveReceiver(IFadeCallbackReceiver* receiver) {
  std::erase_if(fade_receivers_, [receiver](const ReceiverRef& ref) {
    IFadeCallbackReceiver* r = Alive(ref);
    return !r || r == receiver;
  });
}

void ServiceFade::Notify(void (IFadeCallbackReceiver::*notice)()) {
  const auto receivers = fade_receivers_;  // a receiver may leave while being told
  for (const ReceiverRef& ref : receivers) {
    // The copy holds weak references: a receiver destroyed by an earlier one is skipped, but one
    // merely removed meanwhile is still told.
    IFadeCallbackReceiver* r = Alive(ref);
    if (!r) continue;
    try {
      (r->*notice)();
    } catch (const std::exception& e) {
      LogException(e, "ServiceFade");
    }
  }
}

void ServiceFade::NotifyDark() {
  Notify(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
}
void ServiceFade::NotifyVisible() {
  Notify(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
}

}  // namespace TOLM
