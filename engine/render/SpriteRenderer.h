#pragma once
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Draws a sprite at its object's full world transform.
class SpriteRenderer : public Component {
 public:
  const Sprite* sprite = nullptr;
  Color color;
  int order = 0;  // within the sorting layer
  bool flip_x = false;
  bool flip_y = false;

  // Looks the sprite up by name in the sprite library (none when missing).
  void SetSprite(std::string_view name);
  void SetSortingLayer(std::string_view name);
  int SortingLayer() const { return layer_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  int layer_ = 0;
};

}  // namespace Engine
