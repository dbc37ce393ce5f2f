#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace Engine {

class Object;

// Shared between an object and every Ref to it; cleared when the object is really destroyed.
struct ObjectLife {
  Object* object;
  // Ends of the list of tweens aimed at the object, kept by the tween registry so a kill by
  // target finds them without a search.
  std::uint32_t first_tween = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t last_tween = std::numeric_limits<std::uint32_t>::max();
};

// Base of scene objects and components: a name and a life token for weak references.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Made when first asked for: most objects are never referred to weakly.
  const std::shared_ptr<ObjectLife>& Life() const;
  // The life token when one was made, else null.
  const ObjectLife* LifeIfMade() const { return life_.get(); }
  // True once Destroy was asked for (the object itself lives until the end of the frame).
  bool IsDestroyRequested() const { return destroy_requested_; }

  // Destroys at the end of the frame, or after `delay` seconds of scaled time.
  static void Destroy(Object* object, float delay = 0);
  // Destroys at once: lifecycle ends are called before this returns.
  static void DestroyImmediate(Object* object);

 protected:
  std::string name_;

 private:
  friend class World;
  mutable std::shared_ptr<ObjectLife> life_;
  bool destroy_requested_ = false;
};

}  // namespace Engine
