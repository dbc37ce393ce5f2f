/*
 * Turns the world's sprites and labels into draw list commands in sorted order. Build gathers both
 * kinds from the registry into one list, sorts it, and passes each item to DrawSprite or
 * DrawLabel, which map world positions to the screen through the main camera. Without a main
 * camera the draw list is left untouched, clear colour included.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextMeasurer.h"

namespace Engine {
namespace {

// Exactly one of sprite and label is set; the other is null and tells Build which way to draw.
struct Drawable {
  int layer;
  int order;
  std::size_t sequence;
  SpriteRenderer* sprite;
  TextLabel* label;
};

void DrawSprite(DrawList& list, const Camera& camera, const SpriteRenderer& r) {
  const Sprite& s = *r.sprite;
  const Matrix4 world = r.GetTransform().LocalToWorld();
  // The pivot is a fraction of the size: a width of 2 with pivot 0.5 spans -1 to 1, with pivot 0
  // it spans 0 to 2.
  const float left = -s.pivot.x * s.size.x, right = left + s.size.x;
  const float bottom = -s.pivot.y * s.size.y, top = bottom + s.size.y;
  // Flipping swaps which corner gets which edge, so the image mirrors inside the same rectangle,
  // even with an off-centre pivot.
  const float x0 = r.flip_x ? right : left, x1 = r.flip_x ? left : right;
  const float y0 = r.flip_y ? top : bottom, y1 = r.flip_y ? bottom : top;
  auto screen = [&](float x, float y) {
    const Vector3 p = camera.WorldToScreenPoint(world.MultiplyPoint({x, y, 0}));
    return Vector2{p.x, p.y};
  };
  const Vector2 corners[4] = {screen(x0, y0), screen(x1, y0), screen(x1, y1), screen(x0, y1)};
  list.AddQuad(s.texture, corners, r.color);
}

void DrawLabel(DrawList& list, const Camera& camera, const TextLabel& label) {
  const Transform& t = label.GetTransform();
  // Only the vertical scale sizes the text, and its sign is dropped so that a mirrored object
  // still gets a positive size.
  const float scale = std::fabs(t.LossyScale().y);
  const float ppu = camera.PixelsPerUnit();
  const float size_px = label.character_size * scale * ppu;
  if (size_px < 0.5f || label.text.empty()) return;
  const Vector3 anchor = camera.WorldToScreenPoint(t.Position());
  const TextMeasurer& measure = TextMeasurer::Current();
  const float line_height = measure.LineHeight(size_px);
  const auto lines = std::count(label.text.begin(), label.text.end(), '\n') + 1;
  const float block = line_height * static_cast<float>(lines);
  // Screen y grows upwards here. For two 24 px lines the block is 48, so an upper anchor starts at
  // anchor.y, a middle one 24 above it and a lower one 48 above.
  float top = anchor.y + block * VerticalFactor(label.anchor);
  TextStyle style{size_px, label.color, label.bold, label.outline * scale * ppu,
                  label.outline_color};
  std::string_view rest = label.text;
  while (true) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    const float width = measure.Measure(line, size_px, label.bold).x;
    // Each line is aligned by its own width, so centred lines of different lengths stay centred on
    // the anchor.
    const float left = anchor.x - width * HorizontalFactor(label.anchor);
    list.AddText(line, {left, top}, style);
    top -= line_height;
    if (end == std::string_view::npos) break;
    rest = rest.substr(end + 1);
  }
}

}  // namespace

void WorldRenderer::Build(DrawList& list) {
  Camera* camera = Camera::Main();
  if (!camera) return;
  list.SetClearColor(camera->background);
  RenderRegistry& registry = World::Current().Service<RenderRegistry>();
  // Kept between builds to reuse its capacity; the pointers in it are only good for the build that
  // gathered them.
  static std::vector<Drawable> drawables;
  drawables.clear();
  std::size_t sequence = 0;
  for (SpriteRenderer* s : registry.sprites)
    if (s->sprite && s->color.a > 0)
      drawables.push_back({s->SortingLayer(), s->order, sequence++, s, nullptr});
  for (TextLabel* l : registry.labels)
    if (l->color.a > 0) drawables.push_back({l->SortingLayer(), l->order, sequence++, nullptr, l});
  // std::sort is not stable, so the sequence settles ties. Labels are numbered after the sprites
  // and therefore follow a sprite of equal layer and order.
  std::sort(drawables.begin(), drawables.end(), [](const Drawable& a, const Drawable& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  for (const Drawable& d : drawables) {
    if (d.sprite)
      DrawSprite(list, *camera, *d.sprite);
    else
      DrawLabel(list, *camera, *d.label);
  }
}

}  // namespace Engine
