/*
 * Polls the watched keys in Update and passes each press to the subscribers of one shared agent.
 * Static calls reach that agent's key list and event, and a change to either ends in RefreshCheck.
 * Handlers that share a key settle who acts on it through TakePress.
 */
#include "ui/KeyListener.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/runtime/RunState.h"
#include "engine/time/Time.h"

namespace TOLM {

const Engine::RunState::Registration kRunState{Engine::RunLayer::Ui, "KeyListener",
                                               &KeyListener::EndRun};

bool KeyListener::TakePress(Engine::KeyCode key) {
  const long frame = Engine::Time::FrameCount();
  // The first call in a new frame forgets the presses taken earlier, so a key can be taken once
  // per frame.
  if (frame != taken_frame_) {
    taken_.clear();
    taken_frame_ = frame;
  }
  if (std::find(taken_.begin(), taken_.end(), key) != taken_.end()) return false;
  taken_.push_back(key);
  return true;
}

void KeyListener::OnKeyPressed(Handler handler, bool subscribe) {
  if (subscribe) CheckAgent();
  if (!agent) return;
  if (subscribe)
    agent->on_key_pressed += std::move(handler);
  else
    agent->on_key_pressed -= handler;
  agent->RefreshCheck();
}

void KeyListener::AddKey(Engine::KeyCode key, Handler on_pressed) {
  CheckAgent();
  std::vector<Engine::KeyCode>& keys = agent->keys_to_check;
  // A key is listed once however many callers add it; a second entry would report one press twice.
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  if (on_pressed) agent->on_key_pressed += std::move(on_pressed);
  agent->RefreshCheck();
}

void KeyListener::RemoveKey(Engine::KeyCode key) {
  if (!agent) return;
  std::erase(agent->keys_to_check, key);
  agent->RefreshCheck();
}

void KeyListener::BlockWhile(bool (*blocked)()) {
  blocked_ = blocked;
}

void KeyListener::Update() {
  if (blocked_ && blocked_()) return;
  // By index: a handler may add or remove keys.
  for (std::size_t i = 0; i < keys_to_check.size(); ++i) {
    // Copied, because a handler that adds a key may reallocate the vector.
    const Engine::KeyCode key = keys_to_check[i];
    if (Engine::Input::KeyPressed(key)) on_key_pressed.Invoke(key);
  }
}

void KeyListener::RefreshCheck() {
  SetEnabled(on_key_pressed && !keys_to_check.empty());
}

}  // namespace TOLM
