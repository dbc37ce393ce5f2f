/*
 * Finds a control by scanning the world's objects and returns its screen centre for a tap.
 */
#include "game/autoplay/OnScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/ScreenPoint.h"

std::optional<Engine::Vector2> OnScreen::Control(const std::string& name) {
  for (const auto& object : Engine::World::Current().Objects()) {
    if (object->Name() != name || !object->ActiveInHierarchy()) continue;
    // A match without a RectTransform does not end the search; a later object of the same name may
    // still serve.
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(object->GetTransform()))
      return ScreenPoint::OfElement(*rect);
  }
  return std::nullopt;
}
