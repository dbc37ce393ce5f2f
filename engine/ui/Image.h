#pragma once
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A sprite, or a solid colour when there is none, stretched over the element. A filled image
// shows only part of itself (a bar, a pie) without squeezing the picture: the visible part is
// emitted as triangles with matching texture coordinates. A negative scale mirrors the fill.
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Where filling starts. Horizontal fills start at the left unless the origin is Right;
  // vertical fills at the bottom unless it is Top; a radial fill sweeps from that edge's middle.
  enum class FillOrigin { Bottom, Right, Top, Left };

  const Sprite* sprite = nullptr;
  Type type = Type::Simple;
  FillMethod fill_method = FillMethod::Radial360;
  FillOrigin fill_origin = FillOrigin::Bottom;
  bool fill_clockwise = true;

  // Looks the sprite up by name in the sprite library (none when missing).
  void SetSprite(std::string_view name);
  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount);
  // The sprite's authored pixel size, or zero without a sprite.
  Vector2 PreferredSize() const;

  void Populate(DrawList& list, const ElementFrame& frame) override;

 private:
  float fill_amount_ = 1;
};

}  // namespace Engine
