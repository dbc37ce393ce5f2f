/*
 * Sets the game up on a data folder named after the process id, with a fixed screen size and
 * random seed so that runs start alike. The constructor leaves the runtime started, and the
 * destructor takes down the runtime and then the folder.
 */
#include "bench/support/GameRun.h"

#include <unistd.h>

#include <system_error>

#include "engine/content/DataFolders.h"
#include "engine/content/PrefsStore.h"
#include "engine/content/Resources.h"
#include "engine/format/Random.h"
#include "engine/platform/Screen.h"
#include "foundation/ServiceFade.h"
#include "game/GameSetup.h"
#include "scenes/SceneLoaderBase.h"

namespace Bench {

GameRun::GameRun(std::optional<Autoplayer::Plan> plan)
    : data_(std::filesystem::temp_directory_path() / ("flumo-bench-" + std::to_string(getpid()))) {
  // A folder left by an earlier process with the same id would otherwise bring its saved data into
  // this run.
  std::filesystem::remove_all(data_);
  std::filesystem::create_directories(data_);
  Engine::Screen::SetSize(1280, 720);
  Engine::Random::Seed(1);
  Engine::DataFolders::SetDataDir(data_.string());
  Engine::PrefsStore::Open(Engine::DataFolders::Data());
  runtime_ = std::make_unique<Engine::Runtime>();
  Engine::Resources::SetRoot(ASSETS);  // after the runtime, which sets its own
  SetUpGame(*runtime_);
  if (plan) Autoplayer::Install(std::move(*plan));
  runtime_->Start();
}

GameRun::~GameRun() {
  // Goes first, so the data folder still exists while the runtime shuts down.
  runtime_.reset();
  std::error_code ignored;
  // The overload with an error code reports a failed removal there instead of throwing out of the
  // destructor.
  std::filesystem::remove_all(data_, ignored);
}

bool GameRun::Shows(const std::string& scene) const {
  return runtime_->Scenes().ActiveScene().name == scene &&
         !TOLM::SceneManagement::SceneLoaderBase::IsLoadingLevel() &&
         TOLM::ServiceFade::CurrentAlpha() <= 0.0f;
}

}  // namespace Bench
