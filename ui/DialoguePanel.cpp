/*
 * Opens and closes a pop-up by scaling `pannel` between zero and full size. Blocker taps, the back
 * key and, by default, an overlapping view all lead to ShowPannel. It records the request in
 * pannelVisible and the static open_ list at once, while hiding the objects waits until the
 * shrinking ends. OnEnable and OnDisable keep that list and the ordered-view registration in step
 * with the component being enabled.
 */
#include "ui/DialoguePanel.h"

#include <algorithm>
#include <memory>

#include "engine/runtime/RunState.h"
#include "engine/time/Time.h"
#include "foundation/DoSmoothInstruction.h"
#include "foundation/OrderedViewsManager.h"
#include "ui/PointerClickHandler.h"

namespace TOLM {
namespace {

constexpr Engine::Vector3 kOpen{1, 1, 1};
constexpr Engine::Vector3 kShut{0, 0, 0};

}  // namespace

std::vector<DialoguePanel*> DialoguePanel::open_;
// The panels of one run are gone with it.
const Engine::RunState::Registration kRunState{Engine::RunLayer::Ui, "DialoguePanel",
                                               [] { DialoguePanel::ForgetOpenPanels(); }};

bool DialoguePanel::BackToTopmost() {
  if (open_.empty()) return false;
  // By default this closes the panel and so takes it off the list, leaving the next press to the
  // one below.
  open_.back()->OnBackKey();
  return true;
}

std::vector<std::string> DialoguePanel::OpenPanelNames() {
  std::vector<std::string> names;
  for (const DialoguePanel* panel : open_) names.push_back(panel->Owner().Name());
  return names;
}

void DialoguePanel::Awake() {
  if (!blocker) return;
  blocker_handler = blocker->GetComponent<PointerClickHandler>();
  if (!blocker_handler) blocker_handler = &blocker->AddComponent<PointerClickHandler>();
}

// A panel opened before its first frame (the pause panel of a paused game, a warning panel)
// stays open.
void DialoguePanel::Start() {
  if (!asked_) ShowPannel(false, false);
}

void DialoguePanel::OnEnable() {
  if (blocker_handler) blocker_handler->click += BlockerHandler();
  if (!pannelVisible) return;
  // A panel enabled again goes to the end of the list and becomes the topmost one.
  Track(true);
  Register(true);
}

// Out of sight is not open: the back key and the report pass over a disabled panel.
void DialoguePanel::OnDisable() {
  if (blocker_handler) blocker_handler->click -= BlockerHandler();
  if (!pannelVisible) return;
  Track(false);
  Register(false);
}

void DialoguePanel::OnDestroy() {
  Track(false);
}

void DialoguePanel::ShowPannel(bool show, bool use_tween) {
  if (!pannel) return;
  // A request to close counts too: Start then leaves the panel as it was asked to be.
  asked_ = true;
  pannelVisible = show;
  Track(show);
  // Opened at 10.0 with a 0.2 animation and a 0.02 frame, the panel ignores blocker taps until
  // 10.22.
  timeAllowBlocker =
      Engine::Time::RealtimeSinceStartup() + anim_duration + Engine::Time::UnscaledDeltaTime();
  // A closing animation left running would go on shrinking a panel reopened meanwhile and hide it
  // at the end.
  StopAnimation();
  Engine::Transform& target = *pannel;
  if (!use_tween || !Owner().ActiveInHierarchy()) {
    target.SetLocalScale(show ? kOpen : kShut);
    Register(show);
    ActivatePanelObjects(show);
    return;
  }
  // The objects must be active before the growth starts, or it would not be seen; for the same
  // reason closing hides them only on completion.
  if (show) {
    Register(true);
    ActivatePanelObjects(true);
  }
  auto move = std::make_shared<DoSmoothInstruction>(
      target.LocalScale(), show ? kOpen : kShut, anim_duration,
      [&target](Engine::Vector3 scale) { target.SetLocalScale(scale); });
  move->SetUnscaleTime(true);
  if (!show)
    move->OnComplete([this] {
      Register(false);
      ActivatePanelObjects(false);
    });
  showRoutine = Engine::StartRoutine(*this, move);
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
  // Here pannelVisible is left alone, so a panel hidden for a while still counts as open.
  if (!disable_on_overlap_view)
    ActivatePanelObjects(visible);
  else if (!visible)
    ShowPannel(false, true);
}

void DialoguePanel::ActivatePanelObjects(bool show) {
  if (pannel) pannel->Owner().SetActive(show);
  if (blocker) blocker->SetActive(show);
  OnVisibleChanged.Invoke(show);
}

void DialoguePanel::BlockerClicked(const Engine::PointerEventData&) {
  if (Engine::Time::RealtimeSinceStartup() < timeAllowBlocker) return;
  OnBlockerClick();
}

void DialoguePanel::Register(bool show) {
  if (!contains_external_links) return;
  if (show)
    OrderedViewsManager::AddView(this, order_of_view);
  else
    OrderedViewsManager::RemoveView(this);
}

// Open means asked to open: a closing panel no longer takes the back key.
void DialoguePanel::Track(bool open) {
  // Erasing first keeps a panel in the list at most once, and showing an open panel again moves it
  // to the top.
  std::erase(open_, this);
  if (open) open_.push_back(this);
}

void DialoguePanel::StopAnimation() {
  if (showRoutine == Engine::RoutineHandle{}) return;
  Engine::StopRoutine(showRoutine);
  showRoutine = {};
}

}  // namespace TOLM
