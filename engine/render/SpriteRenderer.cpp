/*
 * Puts a sprite component on the world's list of sprites while it is enabled, and turns sprite and
 * layer names into a pointer and an index when they are set, so drawing needs no lookups.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLibrary.h"

namespace Engine {

void SpriteRenderer::SetSprite(std::string_view name) {
  sprite = SpriteLibrary::Get(name);
}

void SpriteRenderer::SetSortingLayer(std::string_view name) {
  layer_ = SortingLayers::IndexOf(name);
}

void SpriteRenderer::OnEnable() {
  World::Current().Service<RenderRegistry>().sprites.push_back(this);
}

void SpriteRenderer::OnDisable() {
  RenderRegistry::Remove(World::Current().Service<RenderRegistry>().sprites, this);
}

}  // namespace Engine
