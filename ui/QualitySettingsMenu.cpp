/*
 * Keeps the chosen level apart from the engine's level while the menu is open. Awake applies the
 * stored level and connects the buttons, and OnEnable starts from the engine's level. Clicks go
 * through SetLevel, which clamps, draws and stores the choice, and OnDisable hands it to the
 * engine if it differs.
 */
#include "ui/QualitySettingsMenu.h"

#include <algorithm>

#include "engine/content/PrefsStore.h"
#include "engine/platform/QualitySettings.h"

namespace TOLM {

using Engine::QualitySettings;

void QualitySettingsMenu::Awake() {
  // A stored level out of range (an edited file, fewer levels now) is clamped by the engine.
  const int stored = Engine::PrefsStore::GetInt(PREFS_KEY, QualitySettings::Level());
  // With nothing stored the default is the current level, so no switch happens.
  if (stored != QualitySettings::Level()) QualitySettings::SetLevel(stored);
  // Holds the highest level index, not the count: six levels give 5.
  levelCount = QualitySettings::LevelCount() - 1;
  Subscribe(true);
}

void QualitySettingsMenu::OnEnable() {
  SetLevel(QualitySettings::Level());
}

void QualitySettingsMenu::OnDisable() {
  if (targetLevel != QualitySettings::Level()) QualitySettings::SetLevel(targetLevel);
}

void QualitySettingsMenu::OnDestroy() {
  Subscribe(false);
}

void QualitySettingsMenu::SetLevel(int level) {
  // The inner max keeps the upper bound at 0 or more, as std::clamp needs when there are no
  // levels.
  targetLevel = std::clamp(level, 0, std::max(levelCount, 0));
  // With a single level there is nothing to choose: the bar is full.
  const float fill =
      levelCount > 0 ? static_cast<float>(targetLevel) / static_cast<float>(levelCount) : 1.0f;
  // Level 2 with levelCount 5 puts the right anchor at 0.4 of the parent's width.
  if (fillProgress) fillProgress->SetAnchorMax({fill, 1});
  if (levelName) levelName->SetText(GetLevelName(targetLevel));
  Engine::PrefsStore::SetInt(PREFS_KEY, targetLevel);
}

std::string QualitySettingsMenu::GetLevelName(int level) const {
  const auto& names = QualitySettings::Names();
  return level >= 0 && level < static_cast<int>(names.size()) ? names[level] : std::string();
}

void QualitySettingsMenu::Increase(const Engine::PointerEventData&) {
  if (targetLevel < levelCount) SetLevel(targetLevel + 1);
}

void QualitySettingsMenu::Decrease(const Engine::PointerEventData&) {
  if (targetLevel > 0) SetLevel(targetLevel - 1);
}

void QualitySettingsMenu::Subscribe(bool subscribe) {
  const auto up = PointerClickHandler::Handler::Bind(this, &QualitySettingsMenu::Increase);
  const auto down = PointerClickHandler::Handler::Bind(this, &QualitySettingsMenu::Decrease);
  if (increaseLevel) subscribe ? increaseLevel->click += up : increaseLevel->click -= up;
  if (decreaseLevel) subscribe ? decreaseLevel->click += down : decreaseLevel->click -= down;
}

}  // namespace TOLM
