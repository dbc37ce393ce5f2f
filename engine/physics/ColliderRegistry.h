#pragma once
#include <memory>
#include <vector>

#include "engine/physics/TriggerContacts.h"

namespace Engine {

class BoxCollider;
class Collider2D;
class World;

// The running colliders of one world and its trigger contacts. Colliders share ownership while
// registered, so a world's registry ends with its last collider and a fresh world starts empty.
class ColliderRegistry {
 public:
  static std::shared_ptr<ColliderRegistry> Acquire(const World& world);
  // None when no collider of the world is running.
  static std::shared_ptr<ColliderRegistry> Find(const World& world);

  void Add(BoxCollider& box) { boxes_.push_back(&box); }
  void Remove(BoxCollider& box);
  void Add(Collider2D& collider) { colliders_.push_back(&collider); }
  void Remove(Collider2D& collider);

  const std::vector<BoxCollider*>& Boxes() const { return boxes_; }
  void StepTriggers() { contacts_.Step(colliders_); }

 private:
  std::vector<BoxCollider*> boxes_;
  std::vector<Collider2D*> colliders_;  // in the order they started running
  TriggerContacts contacts_;
};

}  // namespace Engine
