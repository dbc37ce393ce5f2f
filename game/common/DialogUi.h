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
  // The title is the text of `title_key` in the current language (`title` until a table has it).
  template <class Panel>
  static Panel& Build(const std::string& name, Engine::RectTransform& canvas, const char* title,
                      const char* title_key = nullptr) {
    Engine::SceneObject& root = Root(name, canvas);
    auto& panel = root.AddComponent<Panel>();
    SetTitle(Parts(panel), title, title_key);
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
  static void SetTitle(Engine::Text& label, const char* title, const char* title_key);
  static Engine::SceneObject& WarningPanelTemplate(Engine::Transform* parent);
  static Engine::SceneObject& ServiceMessageTemplate(Engine::Transform* parent);
};
