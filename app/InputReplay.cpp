#include "app/InputReplay.h"

#include <array>
#include <charconv>
#include <fstream>
#include <optional>
#include <type_traits>
#include <variant>

#include "engine/compat/StdCompat.h"
#include "engine/content/PrefsStore.h"
#include "engine/input/InputPlayer.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/log/Log.h"
#include "engine/overlay/OverlayInput.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/TextInput.h"

namespace {

// Events reported between frames belong to the frame that runs next.
long ComingFrame() {
  return Engine::Time::FrameCount() + 1;
}

std::string ValueText(const Engine::PrefsValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else {
          std::array<char, 32> text{};
          const auto [end, error] =
              Engine::Compat::ToChars(text.data(), text.data() + text.size(), v);
          return error == std::errc() ? std::string(text.data(), end) : "0";
        }
      },
      value);
}

const char* TypeName(const Engine::PrefsValue& value) {
  return value.index() == 0 ? "int" : value.index() == 1 ? "float" : "string";
}

// The saves as the script's frame-0 store lines.
void NoteSaves(Engine::InputRecorder& recorder) {
  for (const auto& [key, value] : Engine::PrefsStore::Values()) {
    Engine::InputEvent event = Engine::InputEvent::Of(Engine::InputEventKind::Store, 0);
    event.name = key;
    event.type = TypeName(value);
    event.value = ValueText(value);
    recorder.Add(event);
  }
}

// A recorded saved value: written into fresh saves; with saves of its own the replay only
// warns where they differ, so that replaying never overwrites a child's progress.
void ApplySaved(const Engine::InputEvent& e, bool fresh) {
  const auto held = Engine::PrefsStore::Values().find(e.name);
  const bool same = held != Engine::PrefsStore::Values().end() &&
                    TypeName(held->second) == e.type && ValueText(held->second) == e.value;
  if (same) return;
  if (!fresh) {
    Engine::Log::Warning("Input script: the saves hold another " + e.name +
                         " than the recorded run began with; the replay may differ");
    return;
  }
  const char* first = e.value.data();
  const char* last = first + e.value.size();
  if (e.type == "string") {
    Engine::PrefsStore::SetString(e.name, e.value);
  } else if (float real = 0; e.type == "float") {
    Engine::Compat::FromChars(first, last, real);  // the script's reader checked the number
    Engine::PrefsStore::SetFloat(e.name, real);
  } else if (int whole = 0; e.type == "int") {
    std::from_chars(first, last, whole);
    Engine::PrefsStore::SetInt(e.name, whole);
  }
}

}  // namespace

struct InputReplay::State {
  std::optional<Engine::InputPlayer> player;
  std::optional<Engine::InputRecorder> recorder;
  std::string record_file;
  int width = 0, height = 0;  // the screen's size the recording last noted

  // Notes the screen's size when it changed; the backend sets it where it reports its events.
  void NoteScreen(long frame) {
    if (Engine::Screen::Width() == width && Engine::Screen::Height() == height) return;
    width = Engine::Screen::Width();
    height = Engine::Screen::Height();
    Engine::InputEvent event = Engine::InputEvent::Of(Engine::InputEventKind::Screen, frame);
    event.width = width;
    event.height = height;
    recorder->Add(event);
  }
};

InputReplay::InputReplay() : state_(std::make_shared<State>()) {}

InputReplay::~InputReplay() {
  if (state_->recorder) Engine::TextInput::SetListener(nullptr);
}

std::string InputReplay::Attach(Engine::Runtime& runtime, const AppOptions& options) {
  using Engine::Runtime;
  if (!options.input.empty()) {
    Engine::InputScript script = Engine::LoadInputScript(options.input);
    if (!script.error.empty()) return script.error;
    const bool fresh = Engine::PrefsStore::Values().empty();
    state_->player.emplace(
        std::move(script.events),
        Engine::InputPlayer::Application{
            [&runtime](bool paused) { runtime.PostApplicationPause(paused); },
            [&runtime](bool focused) { runtime.PostApplicationFocus(focused); },
            [](int width, int height) { Engine::Screen::SetSize(width, height); },
            [&runtime] { runtime.RequestQuit(); },
            [fresh](const Engine::InputEvent& e) { ApplySaved(e, fresh); },
            &Engine::OverlayInput::PointerDown,
            [](const std::string& typed) { Engine::TextInput::Push(typed); }});
  }
  if (!options.record.empty()) {
    state_->record_file = options.record;
    state_->recorder.emplace(&ComingFrame);
    NoteSaves(*state_->recorder);
    // Typing does not pass the input tap: the recording hears it where backends report it.
    Engine::TextInput::SetListener([state = std::weak_ptr<State>(state_)](std::string_view typed) {
      const auto held = state.lock();
      if (!held || !held->recorder) return;
      Engine::InputEvent event =
          Engine::InputEvent::Of(Engine::InputEventKind::Text, ComingFrame());
      event.value = std::string(typed);
      held->recorder->Add(event);
    });
  }
  // Frame 0 is the screen the first scene is built for: a window's backend may still change it
  // before the run starts, so the recording notes it as the first frame begins.
  if (state_->player) state_->player->FrameStart(0);
  runtime.AddHook(Runtime::Hook::FrameStart, [state = state_] {
    if (state->recorder && state->width == 0) state->NoteScreen(0);
    if (state->player) state->player->FrameStart(ComingFrame());
  });
  runtime.AddHook(Runtime::Hook::FrameEnd, [state = state_] {
    const long frame = Engine::Time::FrameCount();
    if (state->recorder) state->NoteScreen(frame);
    if (state->player) state->player->FrameEnd(frame);
  });
  return "";
}

bool InputReplay::Finish(bool quit) {
  State& state = *state_;
  if (!state.recorder) return true;
  if (quit)
    state.recorder->Add(
        Engine::InputEvent::Of(Engine::InputEventKind::Quit, Engine::Time::FrameCount()));
  std::ofstream out(state.record_file, std::ios::trunc);
  if (out) Engine::WriteInputScript(out, state.recorder->Events());
  out.flush();
  if (!out) {
    Engine::Log::Error("Cannot write the input recording to " + state.record_file);
    return false;
  }
  state.recorder.reset();
  Engine::TextInput::SetListener(nullptr);
  return true;
}
