/*
 * Drives the engine without a window for the tests. Construction gives the run its own data folder
 * and a fake HTTP transport; tests then register scenes, step frames and send input, mostly
 * through RunUntil and the single steps inside Tap and PressKey.
 */
#include "tests/support/Harness.h"

#include <unistd.h>
#include <atomic>

#include "engine/content/DataFolders.h"
#include "engine/content/PrefsStore.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/overlay/OverlayInput.h"
#include "engine/overlay/RecordingOverlay.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"

namespace Testing {
namespace {

std::filesystem::path FreshDataDir() {
  static std::atomic<int> counter{0};
  // The process id separates test programs running together and the counter separates harnesses
  // within one; leftovers under the same name are removed first.
  auto dir = std::filesystem::temp_directory_path() /
             ("flumo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

Harness::Harness()
    : data_dir_(FreshDataDir()), http_(std::make_shared<Engine::FakeHttpTransport>()) {
  Engine::Http::SetTransport(http_);
  Engine::DataFolders::SetDataDir(data_dir_);
  Engine::PrefsStore::Open(data_dir_);
}

Harness::~Harness() {
  std::error_code ignored;
  // The error_code overload reports a failed removal without throwing out of the destructor.
  std::filesystem::remove_all(data_dir_, ignored);
}

void Harness::AddScene(const std::string& name, std::function<void()> builder) {
  runtime_.Scenes().Register(name, std::move(builder));
}

bool Harness::RunUntil(const std::function<bool()>& done, long max_frames) {
  for (long i = 0; i < max_frames; ++i) {
    // The condition is checked before each step, so a state already reached costs no frame; after
    // the last step it is checked once more.
    if (done()) return true;
    backend_.Step();
  }
  return done();
}

void Harness::PointerDown(Engine::Vector2 at) {
  Engine::OverlayInput::PointerDown(at.x, at.y);
}
void Harness::PointerUp(Engine::Vector2 at) {
  Engine::Input::PointerUp(at.x, at.y);
}

void Harness::Tap(Engine::Vector2 at) {
  PointerDown(at);
  // The step between press and release lets the game see them in different frames.
  backend_.Step();
  PointerUp(at);
  backend_.Step();
}

bool Harness::TapOverlayButton(std::string_view text, long max_frames) {
  // Looked up afresh on each call, so no widget pointer is kept across frames. Without a recording
  // overlay it finds nothing and the wait runs out.
  const auto button = [text]() -> const Engine::RecordedWidget* {
    const auto* overlay =
        dynamic_cast<const Engine::RecordingOverlay*>(&Engine::Overlay::Current());
    const Engine::RecordedWidget* found = overlay ? overlay->Find(text) : nullptr;
    return found && found->kind == Engine::OverlayWidgetKind::Button ? found : nullptr;
  };
  if (!RunUntil([&] { return button() != nullptr; }, max_frames)) return false;
  const Engine::OverlayRect r = button()->rect;
  // Overlay rectangles count y from the top, pointer input from the bottom. On a 1280 high screen,
  // a button at y 100 with height 40 is tapped at 1280 - 120 = 1160.
  Tap({r.x + r.width / 2, static_cast<float>(Engine::Screen::Height()) - (r.y + r.height / 2)});
  return true;
}

void Harness::PressKey(Engine::KeyCode key) {
  Engine::Input::KeyDown(key);
  backend_.Step();
  // No step follows the release, so the caller runs the next frame.
  Engine::Input::KeyUp(key);
}

void Harness::SetPlatform(Engine::RuntimePlatform platform) {
  Engine::Application::SetPlatform(platform);
}
void Harness::SetReachability(Engine::NetworkReachability reachability) {
  Engine::Network::SetReachability(reachability);
}
void Harness::SetLanguage(const std::string& english_name) {
  Engine::SystemInfo::SetLanguage(english_name);
}
void Harness::SetScreenSize(int width, int height) {
  Engine::Screen::SetSize(width, height);
}

}  // namespace Testing
