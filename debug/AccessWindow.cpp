/*
 * Builds the code panel and passes each finished entry to AccessGate, whose verdict becomes a
 * message or the success callback. The end of an edit and the Enter button both lead to
 * CheckValidPassword. The wrong-code count and the lock belong to the gate, so the window keeps
 * only its widgets, the expected code and what to do on success.
 */
#include "debug/AccessWindow.h"

#include <cmath>

#include "ads/AdsManager.h"
#include "debug/AccessGate.h"
#include "debug/WindowRows.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/SceneLoaderBase.h"

namespace TOLM {

// The canvas comes first because the component is added to the canvas's own object. The
// constructor calls Build, so the window is complete when this returns.
AccessWindow& AccessWindow::Create(std::string targetValue,
                                   std::function<void(const std::string&)> onSuccses,
                                   std::string succsesArg, bool destroyOnSuccses) {
  Engine::RectTransform& canvas =
      CreateCanvas("AccessWindow", Engine::Canvas::RenderMode::ScreenSpaceOverlay, SORTING_ORDER);
  return canvas.Owner().AddComponent<AccessWindow>(canvas, std::move(targetValue),
                                                   std::move(onSuccses), std::move(succsesArg),
                                                   destroyOnSuccses);
}

AccessWindow::AccessWindow(Engine::RectTransform& canvas, std::string target,
                           std::function<void(const std::string&)> onSuccses, std::string arg,
                           bool destroyOnSuccses)
    : CanvasConstructor("AccessWindow", canvas),
      targetValue(std::move(target)),
      OnSuccses(std::move(onSuccses)),
      succsesArg(std::move(arg)),
      destroyWindowOnSuccses(destroyOnSuccses) {
  Build();
}

void AccessWindow::Build() {
  Engine::RectTransform* panel = nullptr;
  AddObject("Panel", baseTran(), panel, {0.2f, 0.2f, 0.8f, 0.8f}, {});
  Engine::RectTransform& rows = FillingRow(*panel, true);
  rows.Owner().GetComponent<Engine::VerticalLayoutGroup>()->spacing = PANEL_SPACING;
  Engine::InputField& input = AddInputField(rows);
  input.content_type = Engine::InputField::ContentType::Pin;
  input.hide_characters = true;
  input.onEndEdit.Add([this](const std::string& text) { CheckValidPassword(text); });
  passwordInput = &input;
  AddButton(rows, "Enter", Engine::Event<>::Handler::Bind(this, &AccessWindow::EnterPressed));
  AddButton(rows, "Cancel", Engine::Event<>::Handler::Bind(this, &AccessWindow::LoadFirstScene));
  Engine::Text& line = AddText(rows, Anchors{}, {});
  line.color = Engine::Color::White();
  message = &line;
}

// An empty OnSuccses means the code was already accepted, and further entries are ignored. That
// also holds for a window that stays open because destroyWindowOnSuccses is false.
void AccessWindow::CheckValidPassword(const std::string& content) {
  if (!OnSuccses) return;
  const AccessGate::Verdict verdict = AccessGate::Check(content, targetValue);
  if (verdict == AccessGate::Verdict::Locked) {
    // Rounded up, so 12.3 seconds left reads "Locked: 13 sec" and a running lock does not show 0.
    if (message)
      message->SetText(
          "Locked: " + std::to_string(static_cast<int>(std::ceil(AccessGate::LockLeft()))) +
          " sec");
    return;
  }
  if (verdict == AccessGate::Verdict::Wrong) {
    // An empty entry is no try, so it is not logged and leaves the last message standing.
    if (!content.empty()) {
      Engine::Log::Warning("HiddenInformation: a wrong access code");
      // Wrong means no lock was running before this try, so time left on the lock here shows that
      // this very try started it.
      if (message)
        message->SetText(AccessGate::LockLeft() > 0 ? "Locked for a minute" : "Wrong code");
    }
    return;
  }
  // Members are still used below, so this relies on Destroy leaving the window alive until the
  // call is over.
  if (destroyWindowOnSuccses) Engine::Object::Destroy(&Owner());
  // Called once: a later end of the edit on the dying window must not open a second window.
  auto success = std::move(OnSuccses);
  // A moved-from std::function is in an unspecified state; the check at the top needs it to be
  // really empty.
  OnSuccses = nullptr;
  success(succsesArg);
}

// Leaves the gate alone: wrong codes already counted stay counted after a cancel.
void AccessWindow::LoadFirstScene() {
  AdsManager::ResetLastInterstitialTime();
  SceneManagement::SceneLoaderBase::SwitchToScene(succsesArg);
}

}  // namespace TOLM
