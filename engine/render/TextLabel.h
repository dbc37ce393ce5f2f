#pragma once
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/TextAnchor.h"

namespace Engine {

// Text placed in the world (a score floating over the scene), sorted with the sprites.
class TextLabel : public Component {
 public:
  std::string text;
  float character_size = 0.5f;  // line height in world units
  Color color;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  bool bold = true;
  float outline = 0.08f;  // world units
  Color outline_color = Color::Hex(0x3A2A5C);
  int order = 0;

  void SetSortingLayer(std::string_view name);
  int SortingLayer() const { return layer_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  int layer_ = 0;
};

}  // namespace Engine
