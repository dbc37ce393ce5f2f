#include "game/autoplay/ObstaclesRunningPilot.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/ScreenPoint.h"
#include "game/obstaclerunning/ImitateRunning.h"

namespace {

constexpr long kSceneFrames = 600;
// The world never scrolls faster than this (world units per frame) once a jump has boosted it.
constexpr float kTopSpeed = ImitateRunning::MAX_SPEED / 60;
constexpr float kBoost = ImitateRunning::JUMP_BOOST;
// Flumo is on the road when his feet are this close to where they started (pixels).
constexpr float kOnRoad = 1;

Engine::RectTransform* JumpButton() {
  for (const auto& object : Engine::World::Current().Objects())
    if (object->Name() == "JumpButton" && object->ActiveInHierarchy())
      return Engine::RectTransform::Of(object->GetTransform());
  return nullptr;
}

// Pixels per world unit on screen.
float PixelsPerUnit() {
  return ScreenPoint::OfWorld({1, 0, 0}).x - ScreenPoint::OfWorld({0, 0, 0}).x;
}

// What the pilot sees of the street in one frame: the nearest obstacle ahead of Flumo.
struct Sight {
  const Engine::SceneObject* obstacle = nullptr;
  float ahead = std::numeric_limits<float>::infinity();  // pixels from Flumo to it
};

Sight Look(const ImitateRunning& world, float flumo_x) {
  Sight sight;
  const float width = static_cast<float>(Engine::Screen::Width());
  for (const auto& obstacle : world.Obstacles()) {
    if (!obstacle) continue;
    const float x = ScreenPoint::OfWorld(obstacle->GetTransform().Position()).x;
    if (x > width || x < flumo_x) continue;
    if (x - flumo_x < sight.ahead) sight = {obstacle.Get(), x - flumo_x};
  }
  return sight;
}

}  // namespace

Engine::Routine ObstaclesRunningPilot::Play(Gestures& gestures) {
  co_yield gestures.WaitUntil([] { return ImitateRunning::GetInstance() != nullptr; }, kSceneFrames,
                              "the obstacle-running game");
  const ImitateRunning* world = ImitateRunning::GetInstance();
  if (!world || !world->hero) co_return;
  const float road_y = ScreenPoint::OfWorld(world->hero->GetTransform().Position()).y;
  Sight last;
  float speed = 0;  // pixels per frame, as last seen
  for (world = ImitateRunning::GetInstance(); world && world->hero && !world->gameEnded;
       world = ImitateRunning::GetInstance()) {
    const Engine::Vector2 flumo = ScreenPoint::OfWorld(world->hero->GetTransform().Position());
    const Sight now = Look(*world, flumo.x);
    if (now.obstacle && now.obstacle == last.obstacle) speed = last.ahead - now.ahead;
    last = now;
    const bool on_road = flumo.y - road_y < kOnRoad;
    const float boosted = std::min(speed * kBoost, kTopSpeed * PixelsPerUnit());
    Engine::RectTransform* button = JumpButton();
    if (button && on_road && speed > 0 && now.ahead <= boosted * (TAP_FRAMES + FRAMES_TO_TOP)) {
      co_yield gestures.Tap(ScreenPoint::OfElement(*button));
      last = {};
      continue;
    }
    co_yield Engine::Wait::NextFrame();
  }
}
