#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

// What drawing a frame asks of the transforms: each sprite's four corners taken to the world and
// then into the camera's space, with nothing moved in between. Sprites sit two levels deep.
void BM_SpriteCorners(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine::World world;
  Engine::Transform& camera = Engine::SceneObject::Create("camera").GetTransform();
  camera.SetLocalPosition({0, 0, -10});
  Engine::Transform& level = Engine::SceneObject::Create("level").GetTransform();
  level.SetLocalScale({0.5f, 0.5f, 1});
  std::vector<Engine::Transform*> sprites;
  for (int i = 0; i < count; ++i) {
    if (i % 16 == 0) {
      Engine::Transform& group = Engine::SceneObject::Create("group", &level).GetTransform();
      group.SetLocalEulerAngles({0, 0, static_cast<float>(i)});
    }
    Engine::Transform& parent = *level.GetChild(level.ChildCount() - 1);
    Engine::Transform& sprite = Engine::SceneObject::Create("sprite", &parent).GetTransform();
    sprite.SetLocalPosition({static_cast<float>(i % 16), 0, 0});
    sprites.push_back(&sprite);
  }
  const Engine::Vector3 corners[] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  for (auto _ : state) {
    float sum = 0;
    for (const Engine::Transform* sprite : sprites)
      for (Engine::Vector3 corner : corners)
        sum += camera.InverseTransformPoint(sprite->TransformPoint(corner)).x;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SpriteCorners)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
