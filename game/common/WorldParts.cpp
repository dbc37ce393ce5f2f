/*
 * Creates scene objects with a sprite, a text or the camera on them, and returns the component so
 * that the caller can adjust it. Backdrop is made of three calls to Sprite, and MainCamera leaves
 * the view size to CameraFraming.
 */
#include "game/common/WorldParts.h"

#include "game/common/CameraFraming.h"

namespace {

constexpr Engine::Color kInk = Engine::Color::Hex(0x2E2A4F);

}  // namespace

Engine::SpriteRenderer& WorldParts::Sprite(const std::string& name, const std::string& sprite,
                                           Engine::Transform* parent, Engine::Vector3 at,
                                           const std::string& layer, int order) {
  Engine::SceneObject& object = Engine::SceneObject::Create(name, parent);
  object.GetTransform().SetLocalPosition(at);
  auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
  renderer.SetSprite(sprite);
  renderer.SetSortingLayer(layer);
  renderer.order = order;
  return renderer;
}

Engine::SpriteRenderer& WorldParts::Backdrop(const std::string& name, const std::string& sprite,
                                             Engine::Transform* parent, Engine::Vector3 at,
                                             const std::string& layer, int order) {
  Engine::SpriteRenderer& picture = Sprite(name, sprite, parent, at, layer, order);
  // Without a loaded sprite there is no height to place the mirrored copies by, so the bare
  // renderer is returned.
  if (!picture.sprite) return picture;
  const float height = picture.sprite->size.y;
  // The copies are children of the picture and sit one full height away: a picture 10 units high
  // gets them at 10 and -10, edge to edge. Being flipped, they show the same row of the picture on
  // both sides of the seam, and they move along with it.
  for (const float side : {1.0f, -1.0f})
    Sprite(side > 0 ? "Above" : "Below", sprite, &picture.GetTransform(), {0, side * height, 0},
           layer, order)
        .flip_y = true;
  return picture;
}

Engine::TextLabel& WorldParts::Label(const std::string& name, const std::string& text,
                                     Engine::Transform* parent, Engine::Vector3 at, float size,
                                     Engine::Color color, const std::string& layer, int order) {
  Engine::SceneObject& object = Engine::SceneObject::Create(name, parent);
  object.GetTransform().SetLocalPosition(at);
  auto& label = object.AddComponent<Engine::TextLabel>();
  label.text = text;
  label.character_size = size;
  label.color = color;
  label.outline_color = kInk;
  // The outline grows with the letters: a size of 0.5 gives 0.04.
  label.outline = size * 0.08f;
  label.SetSortingLayer(layer);
  label.order = order;
  return label;
}

Engine::Camera& WorldParts::MainCamera(Engine::Color sky, float x) {
  auto& camera = Engine::SceneObject::Create("Main Camera").AddComponent<Engine::Camera>();
  camera.background = sky;
  // Set back to z -10, away from parts placed around z 0, before the view is framed.
  camera.GetTransform().SetLocalPosition({x, 0, -10});
  CameraFraming::Frame(camera);
  return camera;
}
