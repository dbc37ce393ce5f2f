/*
 * Records the map's slots and their x positions once, in Awake, and serves them by index to the
 * code that moves the camera and opens levels. The blockers are a separate array, looked up by
 * level. Locked items reach BlockScene through the static instance, so Awake has to run before
 * their Start; without an instance they skip the blocker.
 */
#include "game/map/MapItemsController.h"

#include <string>

#include "engine/content/PrefsStore.h"
#include "engine/platform/Screen.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/RunState.h"
#include "foundation/NextFrameCall.h"
#include "game/map/MapItem.h"

namespace {

constexpr int kWideScreenPixels = 900;
constexpr float kWideScreenShrink = 0.1f;
constexpr float kWideScreenDrop = 0.63f;

}  // namespace

int MapItemsController::COUNT_OF_MAP_ITEMS = 0;
MapItemsController* MapItemsController::instance = nullptr;
const Engine::RunState::Registration kRunState{Engine::RunLayer::Game, "MapItemsController",
                                               [] { MapItemsController::COUNT_OF_MAP_ITEMS = 0; }};

// The instance is published even when there is no content holder; callers then find a strip of
// zero items.
void MapItemsController::Awake() {
  instance = this;
  mapItems.clear();
  mapItemsPositions.clear();
  if (!contentHolder) return;
  const Engine::Transform& holder = contentHolder->GetTransform();
  COUNT_OF_MAP_ITEMS = holder.ChildCount();
  for (int i = 0; i < COUNT_OF_MAP_ITEMS; ++i) {
    const Engine::Transform& slot = *holder.GetChild(i);
    mapItems.emplace_back(slot.Owner());
    // A slot without a child records its own x, so both vectors keep the same length and share one
    // index.
    mapItemsPositions.push_back(slot.ChildCount() > 0 ? slot.GetChild(0)->Position().x
                                                      : slot.Position().x);
  }
  // The positions stay as recorded: the shrink comes after them.
  if (scaleOnScreenWidth && Engine::Screen::Width() > kWideScreenPixels) ScaleToScreen();
}

void MapItemsController::OnDestroy() {
  // Another controller may have taken the place by now; only the current holder clears it.
  if (instance == this) instance = nullptr;
}

void MapItemsController::ScaleToScreen() {
  Engine::Transform& holder = contentHolder->GetTransform();
  Engine::Vector3 scale = holder.LocalScale();
  // The shrink is subtracted, not multiplied: a scale of 1 becomes 0.9. Depth is left as it is.
  holder.SetLocalScale({scale.x - kWideScreenShrink, scale.y - kWideScreenShrink, scale.z});
  Engine::Vector3 position = holder.Position();
  holder.SetPosition({position.x, position.y - kWideScreenDrop, position.z});
}

MapItem* MapItemsController::GetMapItem(int index) const {
  // at() throws on an index out of range, and a negative one wraps to a huge value and throws too.
  // A slot that is gone or childless gives null instead.
  const Engine::SceneObject* slot = mapItems.at(static_cast<std::size_t>(index)).Get();
  if (!slot || slot->GetTransform().ChildCount() == 0) return nullptr;
  return slot->GetTransform().GetChild(0)->Owner().GetComponent<MapItem>();
}

float MapItemsController::GetMapItemPosition(int index) const {
  return mapItemsPositions.at(static_cast<std::size_t>(index));
}

void MapItemsController::BlockScene(GameScenes scene, int valueToOpen, bool hideText) {
  const Engine::Ref<Engine::SceneObject>& blocker =
      blockingScenes.at(static_cast<std::size_t>(scene));
  if (!blocker) return;
  blocker->SetActive(true);
  const Engine::Transform& frame = blocker->GetTransform();
  // The label is child 1, so a blocker with fewer than two children is shown without a text.
  if (frame.ChildCount() < 2) return;
  Engine::SceneObject& label = frame.GetChild(1)->Owner();
  if (auto* text = label.GetComponent<Engine::TextLabel>())
    text->text = std::to_string(valueToOpen);
  if (hideText) label.SetActive(false);
}

void MapItemsController::DeleteAll() {
  Engine::PrefsStore::DeleteAll();
  TOLM::NextFrameCall::SavePrefs();
}
