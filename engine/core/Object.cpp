#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace Engine {

Object::Object() : life_(std::make_shared<ObjectLife>(ObjectLife{this})) {}

Object::~Object() {
  life_->object = nullptr;
}

void Object::Destroy(Object* object, float delay) {
  if (object) World::Current().RequestDestroy(*object, delay);
}

void Object::DestroyImmediate(Object* object) {
  if (object) World::Current().DestroyNow(*object);
}

}  // namespace Engine
