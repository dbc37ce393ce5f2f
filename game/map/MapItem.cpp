#include "game/map/MapItem.h"

#include "game/common/MusicLoop.h"
#include "game/map/MapItemsController.h"
#include "game/progress/AppData.h"
#include "scenes/SceneLoader.h"

namespace {

// A switch asked for while another one runs is refused by the loader, which then hands back the
// running one; so only a switch asked for while idle is ours.
bool SwitchAccepted(TOLM::Scenes target) {
  const bool busy = TOLM::SceneLoader::IsLoadingLevel();
  const auto handler = TOLM::SceneLoader::SwitchToScene(target);
  return !busy && handler != nullptr;
}

}  // namespace

void MapItem::Start() {
  CollectStars();
  const AppData& data = AppData::GetInstance();
  const int earned = data.GetStarsCount(sceneType);
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < earned);
  if (ItemOpened()) return;
  if (MapItemsController* controller = MapItemsController::GetInstance())
    controller->BlockScene(sceneType, data.GetKkalToOpen(sceneType), hideText);
}

bool MapItem::OnClick() {
  if (!ItemOpened() || !SwitchAccepted(sceneGoTo)) return false;
  AppData::GetInstance().SetCurrentGameScene(sceneType);
  PlayMusic();
  return true;
}

void MapItem::PlayMusic() {
  MusicLoop::PlayRandom();
}

bool MapItem::ItemOpened() const {
  return AppData::GetInstance().IsGameOpened(sceneType);
}

void MapItem::CollectStars() {
  stars.clear();
  const Engine::Transform& self = GetTransform();
  if (self.ChildCount() == 0) return;
  const Engine::Transform& holder = *self.GetChild(0);
  for (int i = 0; i < holder.ChildCount(); ++i) stars.emplace_back(holder.GetChild(i)->Owner());
}
