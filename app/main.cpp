#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/RunReport.h"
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

namespace {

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
  runtime.Start();

  Engine::HeadlessBackend backend(runtime);
  backend.Run(options.frames, [] { return g_interrupted != 0; });
  runtime.Quit();

  RunReport report;
  if (!options.report.empty() && !report.Write(runtime, options.report)) return 1;
  return 0;
}
