#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/BackendChoice.h"
#include "app/GameReport.h"
#include "app/InputReplay.h"
#include "app/SdlGame.h"
#include "app/StateHash.h"
#include "engine/backend/curl/CurlTransport.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/content/DataFolders.h"
#include "engine/content/PrefsStore.h"
#include "engine/format/Random.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/runtime/Runtime.h"
#include "game/GameSetup.h"
#include "game/autoplay/Autoplayer.h"

namespace {

#ifdef FLUMO_HAS_SDL
constexpr bool kSdlBuilt = true;
#else
constexpr bool kSdlBuilt = false;
#endif

volatile std::sig_atomic_t g_interrupted = 0;

void OnSignal(int) {
  g_interrupted = 1;
}

void ApplyDeviceOptions(const AppOptions& options) {
  Engine::Random::Seed(options.seed);
  Engine::Application::SetPlatform(options.platform == "android"
                                       ? Engine::RuntimePlatform::Android
                                       : Engine::RuntimePlatform::LinuxPlayer);
  if (!options.language.empty()) Engine::SystemInfo::SetLanguage(options.language);
  if (!options.data_dir.empty()) Engine::DataFolders::SetDataDir(options.data_dir);
  Engine::PrefsStore::Open(Engine::DataFolders::Data());
  Engine::Http::SetTransport(std::make_shared<Engine::CurlTransport>());
}

bool Interrupted() {
  return g_interrupted != 0;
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
  backend.Run(options.frames, &Interrupted);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedOptions parsed = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "flumo: %s\n\n%s", parsed.error.c_str(), AppUsage());
    return 2;
  }
  const AppOptions& options = parsed.options;
  if (options.help) {
    std::fputs(AppUsage(), stdout);
    return 0;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  Engine::Runtime runtime;
  ApplyDeviceOptions(options);
  SetUpGame(runtime);
  if (options.autoplay) Autoplayer::Install({options.autoplay_levels, true, options.headless});
  InputReplay replay;
  if (const std::string error = replay.Attach(runtime, options); !error.empty()) {
    std::fprintf(stderr, "flumo: %s\n", error.c_str());
    return 2;
  }
  NoteRunStart();
  const int code = Play(runtime, options);
  // A run that stopped short of its frame limit ends its recording with a quit.
  const bool recorded = replay.Finish(runtime.QuitRequested() || Interrupted());
  runtime.Quit();

  const RunReport report = MakeGameReport();
  if (!options.report.empty() && !report.Write(runtime, options.report)) return 1;
  return recorded ? code : 1;
}
