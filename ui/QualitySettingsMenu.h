#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PointerClickHandler.h"

namespace TOLM {

// Picks the engine's quality level with two buttons and a bar. The choice is stored at once; the
// engine switches to it when the menu closes (is disabled).
class QualitySettingsMenu : public Engine::Component {
 public:
  static constexpr const char* PREFS_KEY = "QualitySettingsLevel";

  Engine::Ref<Engine::Text> levelName;
  Engine::Ref<Engine::RectTransform> fillProgress;
  Engine::Ref<PointerClickHandler> increaseLevel;
  Engine::Ref<PointerClickHandler> decreaseLevel;

  int TargetLevel() const { return targetLevel; }
  int LevelCount() const { return levelCount; }

  void SetLevel(int level);
  virtual std::string GetLevelName(int level) const;

  // Fields are read here: set them before the object is activated.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Increase(const Engine::PointerEventData& pointer);
  void Decrease(const Engine::PointerEventData& pointer);
  void Subscribe(bool subscribe);

  int targetLevel = 0;
  int levelCount = 0;
};

}  // namespace TOLM
