#include "game/common/CharacterRig.h"

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"

Engine::SceneObject& CharacterRig::Build(const std::string& character, Engine::Transform* parent,
                                         int sorting_order, const std::string& layer) {
  Engine::SceneObject& root = Engine::SceneObject::Create(character, parent);
  const auto rig = Engine::Resources::LoadRecord("Sprites/Characters/" + character + "/rig");
  if (!rig || !rig->contains("nodes") || !(*rig)["nodes"].is_array()) {
    Engine::Log::Error("CharacterRig: no rig for " + character);
    return root;
  }
  for (const auto& node : (*rig)["nodes"]) {
    Engine::SceneObject& part =
        Engine::SceneObject::Create(node.value("name", "part"), &root.GetTransform());
    const auto& p = node["position"];
    part.GetTransform().SetLocalPosition({p.at(0).get<float>(), p.at(1).get<float>(), 0});
    auto& renderer = part.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(node.value("sprite", ""));
    renderer.SetSortingLayer(layer);
    renderer.order = sorting_order + node.value("order", 0);
    part.SetActive(node.value("visible", true));
  }
  return root;
}
