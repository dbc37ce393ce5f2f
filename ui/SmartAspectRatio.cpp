/*
 * Rescales an orthographic camera once in Awake. Correct takes the camera on its own object or
 * else the one GetScreen finds, lets EntryFor pick a table row for the screen, and feeds the row's
 * type to SizeForAspect. Without a camera or a row, or with type 0, the size stays as it is.
 */
#include "ui/SmartAspectRatio.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "foundation/GetScreen.h"

namespace TOLM {

namespace {

bool Approximately(float a, float b) {
  const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-5f);
  return std::abs(a - b) < tolerance;
}

float Ratio(int x, int y) {
  return static_cast<float>(x) / static_cast<float>(y);
}

}  // namespace

// Ordered from widest to narrowest, because EntryFor stops at the first row that fits.
std::vector<SmartAspectRatio::Aspect> SmartAspectRatio::DefaultAspects() {
  return {{13, 6, 1.0f},  {37, 18, 1.0f}, {18, 9, 1.0f}, {16, 9, 0.0f},
          {17, 10, 2.0f}, {16, 10, 2.0f}, {3, 2, 1.0f},  {4, 3, 1.0f}};
}

float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction,
                                      float defaultAspect) {
  // With size 5, aspect 4:3 and default 16:9, fraction 0 keeps 5, 1 gives about 5.71 and 2 about
  // 6.67.
  return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction * 0.5f) + aspect);
}

const SmartAspectRatio::Aspect* SmartAspectRatio::EntryFor(int width, int height) const {
  if (width <= 0 || height <= 0 || defaultAspectX <= 0 || defaultAspectY <= 0) return nullptr;
  // A square screen is framed like a landscape one: the game is drawn for landscape.
  const bool landscape = height <= width;
  const float screen = landscape ? Ratio(width, height) : Ratio(height, width);
  const float wanted =
      landscape ? Ratio(defaultAspectX, defaultAspectY) : Ratio(defaultAspectY, defaultAspectX);
  if (Approximately(screen, wanted)) return nullptr;
  // Rounding the screen but truncating the rows lets near matches count: 1366 x 768 becomes 1.78,
  // which accepts 16:9 at 1.77.
  const float rounded = std::nearbyint(screen * 100) / 100;  // half to even
  for (const Aspect& entry : aspects) {
    if (entry.y == 0) continue;
    const float truncated = std::trunc(Ratio(entry.x, entry.y) * 100) / 100;
    if (truncated <= rounded || Approximately(truncated, rounded)) return &entry;
  }
  return nullptr;
}

void SmartAspectRatio::Awake() {
  Correct();
  // Correct scales the current size, so a second run would compound the change.
  Engine::Object::Destroy(this);
}

void SmartAspectRatio::Correct() {
  Engine::Camera* camera = GetComponent<Engine::Camera>();
  if (!camera) camera = GetScreen::FindCamera();
  const int width = Engine::Screen::Width();
  const int height = Engine::Screen::Height();
  const Aspect* entry = EntryFor(width, height);
  if (!camera || !entry || entry->type == 0) return;
  const bool landscape = height <= width;
  const float wanted =
      landscape ? Ratio(defaultAspectX, defaultAspectY) : Ratio(defaultAspectY, defaultAspectX);
  camera->orthographic_size =
      SizeForAspect(camera->orthographic_size, camera->Aspect(), entry->type, wanted);
}

}  // namespace TOLM
