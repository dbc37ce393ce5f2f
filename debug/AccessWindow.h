#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/CanvasConstructor.h"

namespace TOLM {

// Asks for the hidden window's code on a panel over the middle of the screen. The right code
// calls OnSuccses with succsesArg (the scene to return to); "Cancel" goes back there. Lives on
// its canvas object and goes with it.
class AccessWindow : public Engine::Component, public CanvasConstructor {
 public:
  static constexpr int SORTING_ORDER = -500;
  static constexpr float PANEL_SPACING = 10;

  // Builds the canvas "AccessWindow" and the window on it.
  static AccessWindow& Create(std::string targetValue,
                              std::function<void(const std::string&)> onSuccses,
                              std::string succsesArg, bool destroyOnSuccses);

  AccessWindow(Engine::RectTransform& canvas, std::string targetValue,
               std::function<void(const std::string&)> onSuccses, std::string succsesArg,
               bool destroyOnSuccses);

  Engine::Ref<Engine::InputField> passwordInput;
  // What the last try came to: empty, a wrong code or the lock's time left.
  Engine::Ref<Engine::Text> message;
  std::string targetValue;
  std::function<void(const std::string&)> OnSuccses;
  std::string succsesArg;
  bool destroyWindowOnSuccses = true;

  void CheckValidPassword(const std::string& content);
  // "Cancel": back to the scene the player came from.
  void LoadFirstScene();

 private:
  void Build();
  void EnterPressed() { CheckValidPassword(passwordInput ? passwordInput->GetText() : ""); }
};

}  // namespace TOLM
