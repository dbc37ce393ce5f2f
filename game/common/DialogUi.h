#pragma once
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/DialoguePanel.h"
#include "ui/SettingsPanel.h"

// The game's pop-up panels: a shaded full-screen blocker and the cream card with its titled
// ribbon, above everything already on `canvas`. Positions are reference pixels from the card's
// centre.
class DialogUi {
 public:
  // The panel's object is built inactive: add its buttons, then activate it.
  template <class Panel>
  static Panel& Build(const std::string& name, Engine::RectTransform& canvas,
                      const std::string& title) {
    Engine::SceneObject& root = Root(name, canvas);
    auto& panel = root.AddComponent<Panel>();
    Parts(panel).SetText(title);
    return panel;
  }
  static Engine::Button& Button(TOLM::DialoguePanel& panel, const std::string& name,
                                const std::string& sprite, Engine::Vector2 position);
  // The sound, music and vibration switches; active.
  static TOLM::SettingsPanel& Settings(Engine::RectTransform& canvas);
  // The game's look of the warning panel and the service message, in place of the plain ones.
  static void RegisterTemplates();

 private:
  static Engine::SceneObject& Root(const std::string& name, Engine::Transform& canvas);
  // The blocker and the card; returns the ribbon's title.
  static Engine::Text& Parts(TOLM::DialoguePanel& panel);
  static Engine::SceneObject& WarningPanelTemplate(Engine::Transform* parent);
  static Engine::SceneObject& ServiceMessageTemplate(Engine::Transform* parent);
};
