#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace TOLM {

// Corrects the orthographic size of its camera once, when created, for screens whose shape
// differs from the default aspect, then removes itself. The table is walked in order: the first
// entry not wider than the screen decides how strongly the view is widened.
class SmartAspectRatio : public Engine::Component {
 public:
  struct Aspect {
    int x;
    int y;
    // 0 leaves the view alone, 1 corrects halfway to the default aspect's horizontal extent,
    // 2 keeps that extent entirely.
    float type;
  };

  int defaultAspectX = 16;
  int defaultAspectY = 9;
  std::vector<Aspect> aspects = DefaultAspects();

  static std::vector<Aspect> DefaultAspects();
  static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

  // The entry that applies to a width × height screen; none when the screen needs no change.
  const Aspect* EntryFor(int width, int height) const;

  // Fields are read here: set them before the object is activated.
  void Awake() override;

 private:
  void Correct();
};

}  // namespace TOLM
