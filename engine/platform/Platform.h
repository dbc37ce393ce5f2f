#pragma once

namespace Engine {

// The platform module as a whole.
class Platform {
 public:
  // Every platform value back to its default, the system clock, and fresh fakes for the Java
  // bridge, remote config and analytics. The runtime calls it when it is created, so each test
  // starts from the same device.
  static void Reset();
};

}  // namespace Engine
