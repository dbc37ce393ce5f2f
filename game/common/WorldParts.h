#pragma once
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

// World parts for scenes built in code; positions are local, in world units.
class WorldParts {
 public:
  static Engine::SpriteRenderer& Sprite(const std::string& name, const std::string& sprite,
                                        Engine::Transform* parent, Engine::Vector3 at,
                                        const std::string& layer, int order = 0);
  // A background picture that also reaches above and below itself, mirrored at its edges, so a
  // view taller than the picture (a 4:3 or square screen) shows no bare bands.
  static Engine::SpriteRenderer& Backdrop(const std::string& name, const std::string& sprite,
                                          Engine::Transform* parent, Engine::Vector3 at,
                                          const std::string& layer, int order = 0);
  // The scene's "Main Camera" looking at `x` over the sky colour, framed for the screen's shape.
  static Engine::Camera& MainCamera(Engine::Color sky, float x = 0);
  // Bold text in the game's ink-outlined style.
  static Engine::TextLabel& Label(const std::string& name, const std::string& text,
                                  Engine::Transform* parent, Engine::Vector3 at, float size,
                                  Engine::Color color, const std::string& layer, int order = 0);
};
