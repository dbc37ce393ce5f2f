#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "ads/AdsSettings.h"
#include "app/AppOptions.h"
#include "app/AssetsFolder.h"
#include "app/BackendChoice.h"
#include "app/FramePacer.h"
#include "app/GameReport.h"
#include "app/InputReplay.h"
#include "app/RunPaths.h"
#include "app/ScratchFolder.h"
#include "app/SdlGame.h"
#include "app/StateHash.h"
#ifdef __EMSCRIPTEN__
#include "engine/backend/web/BrowserPage.h"
#include "engine/backend/web/FetchTransport.h"
#else
#include "engine/backend/curl/CurlTransport.h"
#endif
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/content/DataFolders.h"
#include "engine/content/PrefsStore.h"
#include "engine/content/Resources.h"
#include "engine/format/Random.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "game/GameSetup.h"
#include "game/autoplay/Autoplayer.h"
#include "game/progress/AppData.h"
#include "localization/InitLocalization.h"

namespace {

#ifdef FLUMO_HAS_SDL
constexpr bool kSdlBuilt = true;
#else
constexpr bool kSdlBuilt = false;
#endif

#ifdef __EMSCRIPTEN__
constexpr bool kInBrowser = true;
#else
constexpr bool kInBrowser = false;
#endif

volatile std::sig_atomic_t g_interrupted = 0;

void OnSignal(int) {
  g_interrupted = 1;
}

void ApplyDeviceOptions(const AppOptions& options) {
  Engine::Random::Seed(options.seed);
#ifdef __EMSCRIPTEN__
  constexpr auto kDesktop = Engine::RuntimePlatform::WebGL;
  using Transport = Engine::FetchTransport;
#else
  constexpr auto kDesktop = Engine::RuntimePlatform::LinuxPlayer;
  using Transport = Engine::CurlTransport;
#endif
  Engine::Application::SetPlatform(options.platform == "android" ? Engine::RuntimePlatform::Android
                                                                 : kDesktop);
  if (!options.data_dir.empty()) Engine::DataFolders::SetDataDir(options.data_dir);
  Engine::PrefsStore::Open(Engine::DataFolders::Data());
  Engine::Http::SetTransport(std::make_shared<Transport>());
}

bool Interrupted() {
  return g_interrupted != 0;
}

// Exit code 1: the run cannot go on, or what it made cannot be kept.
int Refuse(const std::string& why) {
  std::fprintf(stderr, "flumo: %s\n", why.c_str());
  return 1;
}

std::filesystem::path ExecutablePath(const char* argv0) {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::absolute(argv0, error) : exe;
}

// Every place the run writes to, checked before it starts.
std::string CheckRunPaths(const AppOptions& options) {
  if (!options.data_dir.empty())
    if (std::string error = PrepareDataFolder(options.data_dir); !error.empty()) return error;
  const std::pair<const char*, const std::string*> outputs[] = {
      {"--report", &options.report},
      {"--record", &options.record},
      {"--screenshot", &options.screenshot},
  };
  for (const auto& [option, file] : outputs)
    if (!file->empty())
      if (std::string error = CheckOutputFolder(option, *file); !error.empty()) return error;
  return "";
}

#ifdef __EMSCRIPTEN__
// The page's frame loop plays the game in its canvas; `finished` runs once the game ends.
void PlayInBrowser(Engine::Runtime& runtime, const AppOptions& options,
                   const std::function<void(int)>& finished) {
  const BackendChoice choice =
      ChooseBackend(options, kSdlBuilt, [](const char* name) { return std::getenv(name); });
  if (choice.kind != BackendKind::Sdl) {
    finished(Refuse(choice.error.empty() ? "the page has no canvas to play in" : choice.error));
    return;
  }
  runtime.AddHook(Engine::Runtime::Hook::FrameEnd, [&runtime, shown = std::size_t{0}]() mutable {
    Engine::BrowserPage::KeepSaves();
    const std::size_t switches = runtime.SceneHistory().size() + runtime.SceneHistoryDropped();
    if (switches == shown) return;
    shown = switches;
    Engine::BrowserPage::SceneShown(runtime.SceneHistory().back());
  });
  if (const auto code = RunSdlGame(runtime, options, choice, &Interrupted, finished))
    finished(*code);
  else
    finished(Refuse("no canvas could be drawn on"));
}
#else
// With nothing but the player to end it, a run keeps to real time instead of spinning a core.
void RunAtRealTime(Engine::Runtime& runtime, Engine::HeadlessBackend& backend) {
  using namespace std::chrono;
  FramePacer pacer(
      duration_cast<FramePacer::Clock::duration>(duration<double>(Engine::Time::kFrameDuration)));
  while (!runtime.QuitRequested() && !Interrupted()) {
    backend.Step();
    pacer.Wait();
  }
}

// Plays in a window when it can, headless otherwise; returns the exit code.
int Play(Engine::Runtime& runtime, const AppOptions& options) {
  const BackendChoice choice =
      ChooseBackend(options, kSdlBuilt, [](const char* name) { return std::getenv(name); });
  if (!choice.error.empty()) {
    std::fprintf(stderr, "flumo: %s\n", choice.error.c_str());
    return 2;
  }
  if (!choice.notice.empty()) std::fprintf(stderr, "flumo: %s\n", choice.notice.c_str());
  if constexpr (kSdlBuilt) {
    if (choice.kind == BackendKind::Sdl) {
      if (const auto code = RunSdlGame(runtime, options, choice, &Interrupted)) return *code;
      std::fprintf(stderr, "flumo: no window could be opened: running headless\n");
    }
  }
  runtime.Start();
  Engine::HeadlessBackend backend(runtime);
  if (options.frames < 0 && !options.autoplay)
    RunAtRealTime(runtime, backend);
  else
    backend.Run(options.frames, &Interrupted);
  return 0;
}
#endif

// Everything a run holds from its start to its report, in the order it is made.
struct GameRun {
  AppOptions options;
  std::optional<ScratchFolder> scratch;
  std::optional<Engine::Runtime> runtime;
  InputReplay replay;
};

// The recording's end and the report after the play; returns the exit code.
int EndRun(Engine::Runtime& runtime, const AppOptions& options, InputReplay& replay, int code) {
  // A run that stopped short of its frame limit ends its recording with a quit.
  const bool recorded = replay.Finish(runtime.QuitRequested() || Interrupted());
  runtime.Quit();

  const RunReport report = MakeGameReport();
  if (!options.report.empty() && !report.Write(runtime, options.report)) return 1;
  return recorded ? code : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedOptions parsed = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "flumo: %s\n\n%s", parsed.error.c_str(), AppUsage());
    return 2;
  }
#ifdef __EMSCRIPTEN__
  // The page's frame loop outlives main's stack, which its exceptions unwind: the run is kept
  // for the page's lifetime.
  GameRun& run = *new GameRun;
#else
  GameRun kept_run;
  GameRun& run = kept_run;
#endif
  AppOptions& options = run.options = parsed.options;
  if (options.help) {
    std::fputs(AppUsage(), stdout);
    return 0;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  const AssetsFolder assets =
      FindAssetsFolder(ExecutablePath(argv[0]), std::getenv("FLUMO_ASSETS"));
  if (!assets.error.empty()) return Refuse(assets.error);
  // The player's own saves stay out of a game that plays itself or replays a script, and a
  // replay starts from the saves its recording began with.
  std::optional<ScratchFolder>& scratch = run.scratch;
  if ((options.autoplay || !options.input.empty()) && options.data_dir.empty()) {
    const char* what = options.autoplay ? "--autoplay" : "--input";
    scratch.emplace("flumo-autoplay-");
    if (scratch->Path().empty())
      return Refuse(std::string("cannot make a scratch data folder for ") + what);
    options.data_dir = scratch->Path().string();
    std::fprintf(stderr,
                 "flumo: %s saves into a scratch folder, removed at the end (give --data-dir DIR "
                 "to keep them)\n",
                 what);
  }
  if (const std::string error = CheckRunPaths(options); !error.empty()) return Refuse(error);

  Engine::Runtime& runtime = run.runtime.emplace();
  Engine::Resources::SetRoot(assets.path);
  ApplyDeviceOptions(options);
  SetUpGame(runtime);
  if (options.dummy_ads) TOLM::ADS::AdsSettings::settings().use_dummy_ads = true;
  TOLM::Localization::InitLocalization::SetOverrideLanguage(options.language);
  // The age mode as the main menu stores it; the autoplayer taps the matching age button.
  if (options.age != 0) AppData::GetInstance().SetIsGameFivePlus(options.age == 5);
  // In a window the game stays on the map after playing itself; a page ends the run there so
  // it can show the report.
  const bool quit_when_played = options.headless || kInBrowser;
  if (options.autoplay)
    Autoplayer::Install(
        options.autoplay_all
            ? Autoplayer::WholeMap(options.age != 2, quit_when_played)
            : Autoplayer::Plan{options.autoplay_levels, options.age != 2, quit_when_played});
  InputReplay& replay = run.replay;
  if (const std::string error = replay.Attach(runtime, options); !error.empty()) {
    std::fprintf(stderr, "flumo: %s\n", error.c_str());
    return 2;
  }
  NoteRunStart();
#ifdef __EMSCRIPTEN__
  // The page's frame loop never comes back here; the run ends in its last frame. Until then
  // this frame, and all it holds, stays as it is.
  PlayInBrowser(runtime, options, [kept = &run](int code) {
    Engine::BrowserPage::Finished(EndRun(*kept->runtime, kept->options, kept->replay, code),
                                  kept->options.report);
  });
  return 0;
#else
  return EndRun(runtime, options, replay, Play(runtime, options));
#endif
}
