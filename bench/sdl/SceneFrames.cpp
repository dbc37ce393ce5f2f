/*
 * Plays the game headlessly with a fixed random seed and keeps the draw list of one frame for each
 * entry of kWanted, in that order. Capture sets the global services up, starts the runtime and
 * steps the backend frame by frame, rebuilding the candidate list while the fade is at least as
 * clear as before. SceneFrames runs it on the first call and hands out the same vector from then
 * on.
 */
#include "bench/sdl/SceneFrames.h"

#include <unistd.h>

#include <filesystem>
#include <optional>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/content/DataFolders.h"
#include "engine/content/PrefsStore.h"
#include "engine/content/Resources.h"
#include "engine/format/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/WorldRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiRenderer.h"
#include "foundation/ServiceFade.h"
#include "game/GameSetup.h"
#include "game/autoplay/Autoplayer.h"
#include "game/scenes/MainMenu.h"
#include "game/scenes/MapScene.h"
#include "game/scenes/WeightLiftingScene.h"
#include "scenes/SceneLoaderBase.h"

namespace Bench {
namespace {

// Ends the loop after 18,000 steps when a wanted scene never shows; the result then has fewer
// entries than kWanted.
constexpr long kMaxFrames = 60 * 60 * 5;

struct Wanted {
  const char* scene;
  long frames_shown;  // how long after the fade the picture is taken
};
// The order has to be the one in which the run reaches the scenes: the loop waits for entry
// frames.size() and passes over every other scene.
constexpr Wanted kWanted[] = {
    {MainMenu::kName, 30}, {MapScene::kName, 30}, {WeightLiftingScene::kName, 300}};

std::vector<SceneFrame> Capture() {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("flumo-bench-sdl-" + std::to_string(getpid()));
  std::filesystem::create_directories(data);
  Engine::Screen::SetSize(1280, 720);
  Engine::Random::Seed(1);
  Engine::DataFolders::SetDataDir(data.string());
  Engine::PrefsStore::Open(Engine::DataFolders::Data());
  // Kept for the whole run: the lists name its textures and fonts.
  Engine::Runtime& runtime = *new Engine::Runtime;
  Engine::Resources::SetRoot(ASSETS);  // after the runtime, which sets its own
  SetUpGame(runtime);
  Autoplayer::Install(Autoplayer::Plan{{GameScenes::WEIGHT_LIFTING}, true, true});
  runtime.Start();
  Engine::HeadlessBackend& backend = *new Engine::HeadlessBackend(runtime);

  // The autoplayer leaves the main menu soon after its fade: each scene keeps its clearest
  // frame, the last one when it leaves before `frames_shown`.
  std::vector<SceneFrame> frames;
  std::optional<SceneFrame> taking;
  // Starts above an opaque fade's alpha of 1, so the first loaded frame is taken however dark it
  // is.
  float clearest = 2;
  long shown = 0;
  for (long frame = 0; frame < kMaxFrames && frames.size() < std::size(kWanted); ++frame) {
    backend.Step();
    const Wanted& next = kWanted[frames.size()];
    const std::string active = runtime.Scenes().ActiveScene().name;
    const bool loading = TOLM::SceneManagement::SceneLoaderBase::IsLoadingLevel();
    // The wanted scene is over when another one is active, or when loading starts after it has
    // been clear. Loading with `shown` still 0 is the scene itself coming in, so the candidate is
    // not closed then.
    if (active != next.scene || (loading && shown > 0)) {
      if (taking) frames.push_back(std::move(*taking));
      taking.reset(), clearest = 2, shown = 0;
      continue;
    }
    const float alpha = TOLM::ServiceFade::CurrentAlpha();
    // An equal alpha passes, so once the fade is gone each later frame replaces the one before it.
    if (loading || alpha > clearest) continue;
    clearest = alpha;
    taking.emplace(SceneFrame{active, {}});
    Engine::WorldRenderer::Build(taking->list);
    Engine::UiRenderer::Build(taking->list);
    // `shown` counts only frames with no fade left: with frames_shown at 30, the 30th such frame
    // is the one stored.
    if (alpha <= 0 && ++shown >= next.frames_shown) {
      frames.push_back(std::move(*taking));
      taking.reset(), clearest = 2, shown = 0;
    }
  }
  std::filesystem::remove_all(data);
  return frames;
}

}  // namespace

const std::vector<SceneFrame>& SceneFrames() {
  static const std::vector<SceneFrame> frames = Capture();
  return frames;
}

}  // namespace Bench
