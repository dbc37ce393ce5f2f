#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace Engine {

struct ElementFrame;
class RectTransform;

// Something an element draws. One graphic per element.
class Graphic : public Component {
 public:
  Color color;
  // Whether the pointer can hit it (an invisible graphic still can).
  bool raycast_target = true;

  // A colour that multiplies `color` (set by controls for pressed and disabled looks).
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  // An opacity applied when drawing only (a toggle hides its check mark this way).
  float RenderAlpha() const { return render_alpha_; }
  void SetRenderAlpha(float alpha) { render_alpha_ = alpha; }

  RectTransform* Element() const;
  // The colour to draw with: base × tint, alpha × groups × render alpha.
  Color DrawColor(Color base, const ElementFrame& frame) const;
  Color DrawColor(const ElementFrame& frame) const { return DrawColor(color, frame); }
  // Appends the graphic in screen pixels.
  virtual void Populate(DrawList& list, const ElementFrame& frame) = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Color tint_;
  float render_alpha_ = 1;
};

}  // namespace Engine
