/*
 * Keeps the application's settings and requests in one process-wide object that the static methods
 * read and write without locking. Quit only raises a flag for others to poll, and OpenURL records
 * each address besides handing it to the opener, if one is set.
 */
#include "engine/platform/Application.h"

#include <utility>

namespace Engine {
namespace {

struct ApplicationState {
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  bool debug_build = false;
  std::string identifier = "com.example.flumo";
  std::string version = "1.0.0";
  std::vector<std::string> opened_urls;
  Application::UrlOpener opener;
  bool quit_requested = false;
  bool run_in_background = false;
  int target_frame_rate = -1;
};

ApplicationState& State() {
  // Built on first use, so it is ready even for callers that run during static initialisation.
  static ApplicationState state;
  return state;
}

}  // namespace

RuntimePlatform Application::Platform() {
  return State().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
  State().platform = platform;
}

bool Application::IsDebugBuild() {
  return State().debug_build;
}
void Application::SetDebugBuild(bool debug) {
  State().debug_build = debug;
}

const std::string& Application::Identifier() {
  // Refers to the stored string, so a later SetIdentifier or Reset changes what the caller sees;
  // copy it to keep the value.
  return State().identifier;
}
void Application::SetIdentifier(std::string identifier) {
  State().identifier = std::move(identifier);
}
const std::string& Application::Version() {
  return State().version;
}
void Application::SetVersion(std::string version) {
  State().version = std::move(version);
}

void Application::OpenURL(const std::string& url) {
  ApplicationState& state = State();
  // Recorded before the opener runs, so the address is listed even if there is no opener or it
  // throws.
  state.opened_urls.push_back(url);
  if (state.opener) state.opener(url);
}
const std::vector<std::string>& Application::OpenedUrls() {
  return State().opened_urls;
}
void Application::SetUrlOpener(UrlOpener opener) {
  State().opener = std::move(opener);
}

void Application::Quit() {
  State().quit_requested = true;
}
bool Application::IsQuitRequested() {
  return State().quit_requested;
}

bool Application::RunInBackground() {
  return State().run_in_background;
}
void Application::SetRunInBackground(bool run) {
  State().run_in_background = run;
}
int Application::TargetFrameRate() {
  return State().target_frame_rate;
}
void Application::SetTargetFrameRate(int rate) {
  State().target_frame_rate = rate;
}

void Application::Reset() {
  // Assigns over the same object, restoring every default: the opener and recorded addresses are
  // dropped and a pending quit request is withdrawn.
  State() = ApplicationState{};
}

}  // namespace Engine
