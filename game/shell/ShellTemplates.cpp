#include "game/shell/ShellTemplates.h"

#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "game/common/WorldParts.h"
#include "game/shell/GlobalScore.h"

namespace {

// "+N" in white on its sunny plate; the label sorts itself on its first frame.
Engine::SceneObject& BuildGlobalScore(Engine::Transform* parent) {
  Engine::SceneObject& root = Engine::SceneObject::Create("GlobalScore", parent);
  WorldParts::Sprite("Plate", "UI/score_label", &root.GetTransform(), {0, 0, 0}, "UI");
  auto& text = root.AddComponent<Engine::TextLabel>();
  text.character_size = 0.5f;
  text.color = Engine::Color::White();
  text.outline = 0.05f;
  root.AddComponent<GlobalScore>();
  return root;
}

}  // namespace

void RegisterShellTemplates() {
  Engine::Resources::RegisterTemplate(GlobalScore::kTemplatePath, &BuildGlobalScore);
}
