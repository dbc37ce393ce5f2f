/*
 * Asks RateMeModule for the question at each enable; a Text assigned beforehand is kept over the
 * object's own.
 */
#include "scenes/rateme/TextScript.h"

#include "engine/core/SceneObject.h"
#include "scenes/rateme/RateMeModule.h"

namespace RateMePlugin {

void TextScript::Awake() {
  if (!txt) txt = Owner().GetComponent<Engine::Text>();
}

void TextScript::OnEnable() {
  if (txt) txt->SetText(RateMeModule::GetLocalisedText());
}

}  // namespace RateMePlugin
