#pragma once
#include <cstddef>
#include <vector>

#include "engine/physics/Shape2D.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

// Which pairs of 2D colliders overlap, step to step, and the reports of pairs that start to.
// A pair counts when at least one side is a trigger and at least one has a body; colliders of
// the same body never pair. All lists are kept between steps, so a steady scene allocates nothing.
class TriggerContacts {
 public:
  // Finds this step's overlaps and tells both objects of every pair that is new.
  void Step(const std::vector<Collider2D*>& colliders);
  // Forgets a collider that stopped running, even in the middle of a step's reports.
  void Drop(const Collider2D& collider);

 private:
  struct Proxy {
    Collider2D* collider;
    const Rigidbody2D* body;
    Shape2D shape;
  };
  struct Pair {
    Collider2D* a;
    Collider2D* b;
    bool Has(const Collider2D& c) const { return a == &c || b == &c; }
    bool SameAs(const Pair& o) const { return Has(*o.a) && Has(*o.b); }
  };

  void CollectProxies(const std::vector<Collider2D*>& colliders);
  void FindOverlaps();
  bool IsTouching(const Pair& pair) const;
  void Report(std::size_t entered_index);
  void ReportTo(std::size_t entered_index, bool to_a);

  std::vector<Proxy> proxies_;
  std::vector<Pair> touching_;  // overlapping as of the last step
  std::vector<Pair> found_;
  std::vector<Pair> entered_;  // a dropped pair is cleared, not erased, while reporting
};

}  // namespace Engine
