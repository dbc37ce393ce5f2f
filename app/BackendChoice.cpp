/*
 * Settles between headless and SDL from the options, the build and the environment, without
 * opening anything itself. The checks return as soon as one decides: a headless request, a build
 * without SDL, a screenshot, then a missing display. A choice left as constructed means headless.
 */
#include "app/BackendChoice.h"

namespace {

#ifdef __EMSCRIPTEN__
// A page always shows its canvas.
constexpr bool kBrowser = true;
#else
constexpr bool kBrowser = false;
#endif

// A variable set to an empty string counts as unset.
bool Set(const std::function<const char*(const char*)>& env, const char* name) {
  const char* value = env(name);
  return value && *value;
}

}  // namespace

BackendChoice ChooseBackend(const AppOptions& options, bool sdl_built,
                            const std::function<const char*(const char*)>& env) {
  BackendChoice choice;
  const bool wants_window = !options.headless;
  if (!wants_window) return choice;
  if (!sdl_built) {
    // A screenshot cannot be made headless, so it stops with an error, while a plain run falls
    // back with a notice.
    if (!options.screenshot.empty())
      choice.error = "--screenshot needs the SDL backend, and this build has none (FLUMO_SDL=OFF)";
    else
      choice.notice = "this build has no SDL backend (FLUMO_SDL=OFF): running headless";
    return choice;
  }
  const bool display =
      kBrowser || Set(env, "DISPLAY") || Set(env, "WAYLAND_DISPLAY") || Set(env, "SDL_VIDEODRIVER");
  if (!options.screenshot.empty()) {
    // No window shows, so no display is needed, not even one that fails to answer.
    choice.kind = BackendKind::Sdl;
    if (!Set(env, "SDL_VIDEODRIVER")) choice.video_driver = "dummy";
    choice.audio_driver = "dummy";
    return choice;
  }
  if (!display) {
    choice.notice =
        "no display found (DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER are unset): running "
        "headless";
    return choice;
  }
  choice.kind = BackendKind::Sdl;
  return choice;
}
