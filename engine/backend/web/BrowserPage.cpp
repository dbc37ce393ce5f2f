/*
 * Calls into the page's script through Emscripten's Module object; the two function hooks are
 * tested first, so a page may leave them out. The save count last passed on is remembered, which
 * makes the call each frame a plain comparison.
 */
#include "engine/backend/web/BrowserPage.h"

#include <emscripten/emscripten.h>

#include "engine/content/PrefsStore.h"
#include "engine/runtime/RunState.h"

namespace Engine::BrowserPage {
namespace {

int g_saves_kept = 0;
const RunState::Registration kReset(RunLayer::Engine, "BrowserPage", [] { g_saves_kept = 0; });

}  // namespace

void KeepSaves() {
  const int saves = PrefsStore::SaveCount();
  // Any difference counts, so a save count that went back also causes a copy.
  if (saves == g_saves_kept) return;
  g_saves_kept = saves;
  EM_ASM(if (Module.flumoKeepSaves) Module.flumoKeepSaves(););
}

void SceneShown(const std::string& name) {
  EM_ASM({ Module.flumoScene = UTF8ToString($0); }, name.c_str());
}

void Finished(int exit_code, const std::filesystem::path& report) {
  // The run's end may have reset the save count already: the last saves are kept regardless.
  EM_ASM(if (Module.flumoKeepSaves) Module.flumoKeepSaves(););
  const std::string file = report.string();
  EM_ASM(
      {
        if (Module.flumoFinished) Module.flumoFinished($0, UTF8ToString($1));
      },
      exit_code, file.c_str());
}

}  // namespace Engine::BrowserPage
