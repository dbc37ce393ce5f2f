#include "game/menu/GoToSceneMenu.h"

#include "engine/ui/Button.h"
#include "game/progress/AppData.h"
#include "scenes/SceneLoader.h"

Engine::Delegate<void()> GoToSceneMenu::AgeHandler() {
  return Engine::Delegate<void()>::Bind(this, &GoToSceneMenu::StoreAgeMode);
}

// The age handler goes first, so the mode is stored before the switch is asked for.
void GoToSceneMenu::OnEnable() {
  if (auto* own = GetComponent<Engine::Button>()) own->onClick.Add(AgeHandler());
  GoToSceneButton::OnEnable();
}

void GoToSceneMenu::OnDisable() {
  if (auto* own = GetComponent<Engine::Button>()) own->onClick.Remove(AgeHandler());
  GoToSceneButton::OnDisable();
}

// While a switch runs, the loader refuses this button's switch: the mode of the button that
// started the running one stays.
void GoToSceneMenu::StoreAgeMode() {
  if (TOLM::SceneLoader::IsLoadingLevel()) return;
  AppData::GetInstance().SetIsGameFivePlus(isFivePlus);
}
