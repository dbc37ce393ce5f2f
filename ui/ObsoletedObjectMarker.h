#pragma once
#include <string>

#include "engine/core/Component.h"

namespace TOLM {

// Flags an object that must no longer be used: on its first frame it says so and switches the
// object off.
class ObsoletedObjectMarker : public Engine::Component {
 public:
  std::string comment;

  void Start() override;
};

}  // namespace TOLM
