/*
 * Loads a character's JSON record and builds a root object with a child for each node that can be
 * placed. ReadPart checks a node and turns it into a Part, and AddPart makes the scene object and
 * its sprite renderer from that. Failures stay local: a bad node is skipped, and a missing record
 * or node list gives a root without parts, so the caller gets an object either way.
 */
#include "game/common/CharacterRig.h"

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace {

struct Part {
  std::string name;
  Engine::Vector3 position;
  std::string sprite;
  int order = 0;
  bool visible = true;
};

// None, with one warning naming the node, when the node cannot be placed.
std::optional<Part> ReadPart(const Engine::JsonPlace& node) {
  if (!node.CheckObject()) return std::nullopt;
  Part part;
  part.name = node.Get<std::string>("name", "part");
  part.sprite = node.Get<std::string>("sprite", "");
  // Sorting orders are 16-bit, which also keeps the sum with the caller's order in range.
  part.order = node.Get<std::int16_t>("order", 0);
  part.visible = node.Get<bool>("visible", true);
  const auto position = node.Find("position");
  const auto xy = position ? position->As<std::vector<float>>() : std::nullopt;
  // The position is the one field without a fallback. It must read as exactly two numbers, so [1,
  // 2, 0] is rejected as well.
  if (!xy || xy->size() != 2) {
    node.Warn("part '" + part.name + "' skipped: no \"position\" [x, y]");
    return std::nullopt;
  }
  part.position = {(*xy)[0], (*xy)[1], 0};
  return part;
}

void AddPart(const Part& part, Engine::Transform& root, int sorting_order,
             const std::string& layer) {
  Engine::SceneObject& object = Engine::SceneObject::Create(part.name, &root);
  object.GetTransform().SetLocalPosition(part.position);
  auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
  renderer.SetSprite(part.sprite);
  renderer.SetSortingLayer(layer);
  // A part's order is relative to the caller's: a base of 100 and a part order of 3 give 103,
  // which lets whole characters be layered without editing their rigs.
  renderer.order = sorting_order + part.order;
  object.SetActive(part.visible);
}

}  // namespace

Engine::SceneObject& CharacterRig::Build(const std::string& character, Engine::Transform* parent,
                                         int sorting_order, const std::string& layer) {
  Engine::SceneObject& root = Engine::SceneObject::Create(character, parent);
  const auto rig = Engine::Resources::LoadRecord("Sprites/Characters/" + character + "/rig");
  if (!rig) {
    Engine::Log::Error("CharacterRig: no rig for " + character);
    return root;
  }
  const auto nodes_member = rig->Root().Require("nodes");
  const auto nodes = nodes_member ? nodes_member->Elements() : std::nullopt;
  if (!nodes) return root;
  for (const Engine::JsonPlace& node : *nodes)
    if (const auto part = ReadPart(node)) AddPart(*part, root.GetTransform(), sorting_order, layer);
  return root;
}
