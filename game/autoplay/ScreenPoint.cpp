/*
 * Turns UI elements and world positions into the pixel points that the pilots tap and measure by.
 */
#include "game/autoplay/ScreenPoint.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

Engine::Vector2 ScreenPoint::OfElement(Engine::RectTransform& element) {
  Engine::Vector2 corners[4];
  element.GetWorldCorners(corners);
  // Corners 0 and 2 lie diagonally opposite, so (100, 50) and (300, 150) give (200, 100).
  return (corners[0] + corners[2]) * 0.5f;
}

Engine::Vector2 ScreenPoint::OfWorld(Engine::Vector3 world) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera)
    return {static_cast<float>(Engine::Screen::Width()) * 0.5f,
            static_cast<float>(Engine::Screen::Height()) * 0.5f};
  const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}
