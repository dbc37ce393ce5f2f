/*
 * Shows a text through one shared agent and hides it again by deactivating its object. Show sets
 * the text and may start a count-down, which Update runs to its end. When the template gives no
 * agent, a component marked empty takes its place, and the setters leave that one untouched.
 */
#include "ui/ServiceMessage.h"

#include "engine/render/TextAnchor.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace TOLM {
namespace {

constexpr int kAnchors = 9;

}  // namespace

ServiceMessage& ServiceMessage::Show(const std::string& text, float duration) {
  if (!CheckUIAgent(kTemplatePath, false) || !agent) {
    ServiceContainer::AddComponent<ServiceMessage>().empty_ = true;
    return *agent;
  }
  ServiceMessage& shown = *agent;
  if (shown.empty_) return shown;
  shown.Owner().SetActive(true);
  shown.SetMessage(text);
  // Drops a count-down left by an earlier message, which would hide this one too soon.
  shown.hide_in_ = kNoHide;
  if (duration > 0) shown.HideAfter(duration);
  return shown;
}

void ServiceMessage::Hide(float delay) {
  if (!agent || agent->empty_) return;
  if (delay > 0)
    agent->HideAfter(delay);
  else
    agent->Owner().SetActive(false);
}

bool ServiceMessage::IsShown() {
  return agent && !agent->empty_ && agent->Owner().ActiveInHierarchy();
}

void ServiceMessage::HideAfter(float delay) {
  hide_in_ = delay;
}

// Game time: the count-down stands still while the game is paused.
void ServiceMessage::Update() {
  if (hide_in_ < 0) return;
  hide_in_ -= Engine::Time::DeltaTime();
  if (hide_in_ > 0) return;
  hide_in_ = kNoHide;
  Owner().SetActive(false);
}

ServiceMessage& ServiceMessage::SetPosition(int anchor) {
  auto* rect = Engine::RectTransform::Of(GetTransform());
  if (empty_ || !rect || anchor < 0 || anchor >= kAnchors) return *this;
  // Anchors run row by row: 5 is column 2 of row 1, so x is 1 and y is 0.5.
  const Engine::Vector2 place{static_cast<float>(anchor % 3) * 0.5f,
                              1 - static_cast<float>(anchor / 3) * 0.5f};
  rect->SetPivot(place);
  rect->SetAnchors(place, place);
  return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(int anchor) {
  if (empty_ || !message || anchor < 0 || anchor >= kAnchors) return *this;
  // The cast relies on TextAnchor numbering its values in the same order.
  message->SetAlignment(static_cast<Engine::TextAnchor>(anchor));
  return *this;
}

ServiceMessage& ServiceMessage::SetMessage(const std::string& text) {
  if (!empty_ && message) message->SetText(text);
  return *this;
}

}  // namespace TOLM
