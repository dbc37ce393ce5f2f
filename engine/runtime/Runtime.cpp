/*
 * Carries one run of the engine from a clean state to its end. Construction resets the global
 * state and makes this runtime current, Start loads the first scene between two rounds of
 * initializers, and Frame then takes the world, physics, routines, tweens and hooks through one
 * fixed sequence. Pause and focus events wait in a queue until the next frame delivers them. After
 * Quit, further frames do nothing; destruction ends the objects first and then resets the global
 * state again.
 */
#include "engine/runtime/Runtime.h"

#include <stdexcept>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/content/DataFolders.h"
#include "engine/content/PrefsStore.h"
#include "engine/content/Resources.h"
#include "engine/format/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputTap.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FakeAnalyticsService.h"
#include "engine/platform/FakeEngineAnalytics.h"
#include "engine/platform/FakeJavaBridge.h"
#include "engine/platform/FakeRemoteConfig.h"
#include "engine/platform/Network.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/SystemInfo.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/StartupInitializers.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextInput.h"

namespace Engine {
namespace {

Runtime* g_current = nullptr;
std::thread::id g_main_thread;
constexpr int kPauseEvent = 0;
constexpr int kFocusEvent = 1;

// The engine's facades sit below the runtime, so the runtime registers their resets for them:
// every device value back to its default, fresh fakes, the seed, clocks, input and content.
void RegisterEngineRunState() {
  const auto add = [](const char* name, RunState::Reset reset) {
    RunState::Register(RunLayer::Engine, name, reset);
  };
  add("AnalyticsService", [] { AnalyticsService::InstallDefault(); });
  add("Application", &Application::Reset);
  add("AudioSystem", &AudioSystem::Reset);
  add("Clock", &Clock::Reset);
  add("DataFolders", &DataFolders::Reset);
  add("EngineAnalytics", [] { EngineAnalytics::InstallDefault(); });
  add("Http", [] { Http::SetTransport(nullptr); });
  add("Input", &Input::Reset);
  add("JavaBridge", [] { JavaBridge::InstallDefault(); });
  add("Network", &Network::Reset);
  add("PrefsStore", &PrefsStore::Reset);
  add("QualitySettings", &QualitySettings::Reset);
  add("Random", [] { Random::Seed(1); });
  add("RemoteConfig", [] { RemoteConfig::InstallDefault(); });
  add("Resources", &Resources::Reset);
  add("Screen", &Screen::Reset);
  add("ScreenCapture", &ScreenCapture::Reset);
  add("SystemInfo", &SystemInfo::Reset);
  add("TextInput", &TextInput::BeginFrame);
  add("Time", &Time::Reset);
  add("Tweens", &Tweens::Reset);
}

}  // namespace

Runtime::Runtime() {
  // Comes first so that the reset below covers the engine's own state too. Later runtimes repeat
  // these registrations without effect, since a known name is ignored.
  RegisterEngineRunState();
  RunState::ResetAll();
  g_current = this;
  // The thread that creates the newest runtime counts as the main thread.
  g_main_thread = std::this_thread::get_id();
  scenes_.activeSceneChanged.Add([this](Scene, Scene now) { history_.Add(now.name); });
}

Runtime::~Runtime() {
  // Objects end while the routines and scenes they may call into still exist.
  world_.DestroyAll();
  // A runtime that a newer one replaced leaves the newer run's state alone.
  if (g_current != this) return;
  // g_current is cleared only afterwards, so a reset can still reach this runtime.
  RunState::ResetAll();
  g_current = nullptr;
}

Runtime& Runtime::Current() {
  if (!g_current) throw std::logic_error("No runtime exists");
  return *g_current;
}

bool Runtime::Exists() {
  return g_current != nullptr;
}

bool Runtime::IsMainThread() {
  return std::this_thread::get_id() == g_main_thread;
}

bool Runtime::QuitRequested() const {
  return quit_ || quit_requested_ || Application::IsQuitRequested();
}

void Runtime::Start() {
  if (started_) return;
  // Set before anything runs, so an initializer or scene that calls Start again returns at once.
  started_ = true;
  StartupInitializers::Run(StartupPhase::BeforeSceneLoad);
  // The first scene in the build is the opening one. With no scenes listed nothing is loaded, but
  // both rounds of initializers still run.
  if (scenes_.SceneCountInBuild() > 0) scenes_.LoadNow(scenes_.BuildName(0));
  StartupInitializers::Run(StartupPhase::AfterSceneLoad);
}

void Runtime::AddHook(Hook hook, std::function<void()> step) {
  hooks_.emplace_back(hook, std::move(step));
}

void Runtime::RunHooks(Hook hook) {
  // Steps of the same hook run in the order they were added.
  for (auto& [kind, step] : hooks_)
    if (kind == hook) step();
}

void Runtime::PostApplicationPause(bool paused) {
  // The world hears of this in the next frame, while the input tap is told at once.
  app_events_.emplace_back(kPauseEvent, paused);
  InputTap::Heard(InputEvent::Of(paused ? InputEventKind::Pause : InputEventKind::Resume));
}
void Runtime::PostApplicationFocus(bool focused) {
  app_events_.emplace_back(kFocusEvent, focused);
  InputTap::Heard(InputEvent::Of(focused ? InputEventKind::Focus : InputEventKind::Unfocus));
}

void Runtime::DeliverApplicationEvents() {
  // Swapping with the empty batch means an event posted by a handler lands in the other list and
  // waits for the next frame, leaving this walk undisturbed.
  app_batch_.swap(app_events_);
  for (auto [kind, value] : app_batch_) {
    if (kind == kPauseEvent)
      world_.BroadcastApplicationPause(value);
    else
      world_.BroadcastApplicationFocus(value);
  }
  app_batch_.clear();
}

void Runtime::Frame(double real_seconds) {
  if (quit_) return;
  RunHooks(Hook::FrameStart);
  Http::Update();
  DeliverApplicationEvents();
  Time::BeginFrame(real_seconds);
  // The body may run several times in a frame or not at all. Routines waiting for a fixed step
  // resume after the physics step, so they see its results.
  while (Time::BeginFixedStep()) {
    world_.RunFixedUpdates();
    Physics2D::Step();
    RunHooks(Hook::FixedStep);
    routines_.ResumeFixedStep();
    Time::EndFixedStep();
  }
  // Starts come before updates, so an object started here gets its start ahead of this frame's
  // update pass.
  world_.RunStarts();
  world_.RunUpdates();
  // Routines resume after the updates and before the tweens, so a tween begun by either can
  // already advance in this frame.
  routines_.ResumeFrame();
  Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
  RunHooks(Hook::AfterUpdates);
  // Late updates follow the updates, routines and tweens, so they can react to where those left
  // things in this frame.
  world_.RunLateUpdates();
  // Destroys are processed before the scene update and the render hooks, so code that destroys an
  // object in an update pass has it handled ahead of drawing.
  world_.ProcessDestroys();
  scenes_.Update();
  RunHooks(Hook::Render);
  // Resumed after the render hooks, so a routine waiting for the end of the frame runs once they
  // are finished.
  routines_.ResumeEndOfFrame();
  AudioSystem::MixFrame();
  RunHooks(Hook::FrameEnd);
  // Events reported from now on belong to the next frame.
  Input::BeginFrame();
  TextInput::BeginFrame();
}

void Runtime::Quit() {
  if (quit_) return;
  // Set before the broadcast, so a handler that calls Quit again does not start a second round.
  quit_ = true;
  world_.BroadcastApplicationQuit();
  RunHooks(Hook::Quit);
  // Saved last, so preferences changed by the quit handlers and hooks are included.
  PrefsStore::Save();
}

}  // namespace Engine
