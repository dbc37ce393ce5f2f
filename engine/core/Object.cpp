#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace Engine {

Object::Object() = default;

Object::~Object() {
  if (life_) life_->object = nullptr;
}

const std::shared_ptr<ObjectLife>& Object::Life() const {
  if (!life_) life_ = std::make_shared<ObjectLife>(ObjectLife{const_cast<Object*>(this)});
  return life_;
}

void Object::Destroy(Object* object, float delay) {
  if (object) World::Current().RequestDestroy(*object, delay);
}

void Object::DestroyImmediate(Object* object) {
  if (object) World::Current().DestroyNow(*object);
}

}  // namespace Engine
