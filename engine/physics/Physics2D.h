#pragma once

namespace Engine {

// The 2D trigger step of the current world. The frame loop calls Step() once per fixed step,
// after the components' FixedUpdate: each pair of colliders that starts to overlap then calls
// OnTriggerEnter2D(other) on every running component of both objects. A pair that stays
// overlapping reports nothing more until it has separated; stopping a collider forgets its pairs.
class Physics2D {
 public:
  static void Step();
};

}  // namespace Engine
