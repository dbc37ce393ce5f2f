/*
 * Turns the banner's pixel size and anchor into world units through the main camera and fits the
 * object's 2D box collider to them.
 */
#include "ads/BannerPannelCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace TOLM::ADS::Core {

void BannerPannelCollider::BannerUpdated(Engine::Vector2 size_px, Engine::Vector2 anchor) {
  auto* collider = GetComponent<Engine::BoxCollider2D>();
  if (!collider) return;
  Engine::Vector2 world_size;
  Engine::Vector2 world_anchor;
  if (const Engine::Camera* camera = Engine::Camera::Main()) {
    // Two projected points are subtracted because a single one gives a place, not a length.
    const Engine::Vector3 origin = camera->ScreenToWorldPoint({0, 0, 0});
    const Engine::Vector3 corner = camera->ScreenToWorldPoint({size_px.x, size_px.y, 0});
    world_size = {corner.x - origin.x, corner.y - origin.y};
    const Engine::Vector3 at =
        camera->ScreenToWorldPoint({anchor.x * static_cast<float>(Engine::Screen::Width()),
                                    anchor.y * static_cast<float>(Engine::Screen::Height()), 0});
    world_anchor = {at.x, at.y};
  }
  // The margin is taken from the height on both axes: a 4 by 1 banner with margin 0.2 gives 4.2 by
  // 1.2.
  collider->size = {world_size.x + margin * world_size.y, world_size.y + margin * world_size.y};
  // The factor is 1, 0 or -1 for an anchor of 0, 0.5 or 1, which moves the box half its size
  // inward from the screen edge.
  collider->offset = {collider->size.x / 2 * (1 - 2 * anchor.x),
                      collider->size.y / 2 * (1 - 2 * anchor.y)};
  GetTransform().SetPosition({world_anchor.x, world_anchor.y, 0});
}

}  // namespace TOLM::ADS::Core
