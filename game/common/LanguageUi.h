#pragma once
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/DialoguePanel.h"

// The language controls: on the main menu a flag button that slides the list of languages in
// from the right edge, and in the settings card a button that moves on to the next language.
class LanguageUi {
 public:
  static void MenuChoice(Engine::RectTransform& canvas);
  static void SettingsChoice(TOLM::DialoguePanel& panel);
  // The label shows the key's text in the current language and follows every change.
  static void Localize(Engine::Text& label, const char* key, const char* english);
};
