/*
 * Keeps a text label on the world's label list between enable and disable, where the world
 * renderer finds it, and stores its sorting layer as an index.
 */
#include "engine/render/TextLabel.h"

#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SortingLayers.h"

namespace Engine {

void TextLabel::SetSortingLayer(std::string_view name) {
  layer_ = SortingLayers::IndexOf(name);
}

void TextLabel::OnEnable() {
  World::Current().Service<RenderRegistry>().labels.push_back(this);
}

void TextLabel::OnDisable() {
  RenderRegistry::Remove(World::Current().Service<RenderRegistry>().labels, this);
}

}  // namespace Engine
