#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/Language.h"
#include "foundation/SafeEvent.h"

namespace TOLM::Localization {

// Shows the flag and the own name of the current language.
class LangButton : public Engine::Component {
 public:
  // Sprite names whose last part is a language's name (case ignored), such as "Flags/Russian".
  std::vector<std::string> lang_array;
  std::map<Language, std::size_t> lang_icons;
  // Its own image when not set.
  Engine::Ref<Engine::Image> img;
  // The settings area that holds the button; hidden when there is nothing to choose.
  Engine::Ref<Engine::SceneObject> parentSettings;
  Engine::Ref<Engine::Text> language_text;
  // Where SpawnToggles puts the toggles; its toggle group, when it has one, takes them in.
  Engine::Ref<Engine::Transform> toggles_parrent;
  // The path of the object template of one language toggle.
  std::string toggle_prefab;

  // The sprite name of a language's flag.
  static std::string FlagSprite(Language lang);
  // The language's name in its own words.
  static std::string GetLangText(Language lang);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ParseIcons();
  // None when the language has no flag.
  const Engine::Sprite* GetLangSprite(Language lang) const;
  void SetSprite(Language lang);
  // Replaces the toggles under `toggles_parrent` with one toggle per mapped language, showing its
  // flag. The old ones go at the end of the frame.
  void SpawnToggles();
  Engine::Image* GetButtonImage() const { return img.Get(); }

 private:
  // False, with an error, when the template has no language toggle.
  bool SpawnToggle(Language lang, Engine::Transform& holder, Engine::ToggleGroup* group);
  SafeEvent<Language>::Handler SpriteHandler() {
    return SafeEvent<Language>::Handler::Bind(this, &LangButton::SetSprite);
  }
};

}  // namespace TOLM::Localization
