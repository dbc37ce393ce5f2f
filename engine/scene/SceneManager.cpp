/*
 * Loads, unloads and switches scenes, either at once or through a queue that Update advances.
 * LoadAsync and UnloadAsync only check a request and queue it; when its countdown ends, Finish
 * does the work through Load or Unload. LoadNow calls the same Load directly. The active scene is
 * kept as an id in active_, where 0 means none, and Activate passes that id on to the World, which
 * has its own active scene.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

SceneManager* g_current = nullptr;

// Operations report at most this much before they are really done.
constexpr float kMaxPendingProgress = 0.9f;

}  // namespace

SceneManager::SceneManager() {
  g_current = this;
}

SceneManager::~SceneManager() {
  // A newer manager may have taken the slot, and the end of an older one must not clear it.
  if (g_current == this) g_current = nullptr;
}

SceneManager& SceneManager::Current() {
  if (!g_current) throw std::logic_error("No scene manager exists");
  return *g_current;
}

void SceneManager::Register(std::string name, Builder builder) {
  for (BuildEntry& entry : build_)
    if (entry.name == name) {
      // Replacing the builder in place keeps the build index, so the start scene stays at index 0.
      entry.builder = std::move(builder);
      return;
    }
  build_.push_back({std::move(name), std::move(builder)});
}

int SceneManager::BuildIndexOf(const std::string& name) const {
  for (std::size_t i = 0; i < build_.size(); ++i)
    if (build_[i].name == name) return static_cast<int>(i);
  return -1;
}

Scene SceneManager::LoadNow(const std::string& name, LoadSceneMode mode) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + name + "' cannot start: it is not in the build");
    return {};
  }
  return Load(index, mode);
}

std::shared_ptr<SceneOperation> SceneManager::LoadAsync(const std::string& name,
                                                        LoadSceneMode mode) {
  if (BuildIndexOf(name) < 0) {
    Log::Error("Scene '" + name + "' cannot start: it is not in the build");
    return nullptr;
  }
  auto op = std::make_shared<SceneOperation>();
  op->frames_left_ = load_frames_;
  pending_.push_back({op, name, mode, false});
  return op;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadAsync(const std::string& name) {
  const Scene scene = GetSceneByName(name);
  if (!scene.IsValid() || loaded_.size() < 2) {
    Log::Error("Scene '" + name + "' cannot be unloaded");
    return nullptr;
  }
  auto op = std::make_shared<SceneOperation>();
  op->frames_left_ = load_frames_;
  pending_.push_back({op, name, LoadSceneMode::Single, true});
  return op;
}

Scene SceneManager::CreateScene(const std::string& name) {
  Scene scene{next_id_++, name, -1};
  loaded_.push_back(scene);
  // The new scene becomes active only when no other scene is.
  if (!active_) Activate(scene);
  sceneLoaded.Invoke(scene, LoadSceneMode::Additive);
  return scene;
}

Scene SceneManager::ActiveScene() const {
  // Ids start at 1, so an active_ of 0 matches no entry and the result is an invalid scene.
  for (const Scene& s : loaded_)
    if (s.id == active_) return s;
  return {};
}

bool SceneManager::SetActiveScene(const Scene& scene) {
  const bool loaded =
      std::any_of(loaded_.begin(), loaded_.end(), [&](const Scene& s) { return s.id == scene.id; });
  if (!loaded) return false;
  // Choosing the scene that is already active succeeds without an event and without restarting its
  // clock.
  if (scene.id != active_) Activate(scene);
  return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) const {
  for (const Scene& s : loaded_)
    if (s.name == name) return s;
  return {};
}

double SceneManager::TimeSinceSceneLoad() const {
  return Time::TimeSinceStart() - activated_at_;
}

void SceneManager::Activate(const Scene& scene) {
  Activate(scene, ActiveScene());
}

void SceneManager::Activate(const Scene& scene, const Scene& previous) {
  // The state changes before the event, so listeners that ask for the active scene get the new
  // one.
  active_ = scene.id;
  World::Current().SetActiveScene(scene.id);
  activated_at_ = Time::TimeSinceStart();
  activeSceneChanged.Invoke(previous, scene);
}

Scene SceneManager::Load(int build_index, LoadSceneMode mode) {
  // Taken before the unloads, because afterwards the old scene can no longer be looked up for
  // activeSceneChanged.
  const Scene previous = ActiveScene();
  if (mode == LoadSceneMode::Single) {
    active_ = 0;  // the old scenes go without handing activity to one another
    // Unload erases from loaded_, so the loop walks a copy.
    const std::vector<Scene> old = loaded_;
    for (const Scene& s : old) Unload(s);
  }
  Scene scene{next_id_++, build_[static_cast<std::size_t>(build_index)].name, build_index};
  loaded_.push_back(scene);
  // The builder creates its objects in the new scene, whichever scene is active.
  World& world = World::Current();
  const SceneId outer = world.ActiveScene();
  world.SetActiveScene(scene.id);
  // A builder that throws leaves its scene loaded, with whatever it had made by then.
  try {
    build_[static_cast<std::size_t>(build_index)].builder();
  } catch (const std::exception& e) {
    Log::Exception("Building scene " + scene.name + " failed: " + e.what());
  }
  world.SetActiveScene(outer);
  // An additive load takes over only when nothing is active. Otherwise the World gets active_
  // rather than `outer`, since the builder may have switched scenes.
  if (mode == LoadSceneMode::Single || !active_)
    Activate(scene, previous);
  else
    world.SetActiveScene(active_);
  sceneLoaded.Invoke(scene, mode);
  return scene;
}

// `scene` must not refer to an element of loaded_: the erase shifts the elements, and the id is
// read again afterwards.
void SceneManager::Unload(const Scene& scene) {
  World::Current().DestroyScene(scene.id);
  std::erase(loaded_, scene);
  if (scene.id == active_) {
    active_ = 0;
    if (!loaded_.empty()) Activate(loaded_.front());
  }
  sceneUnloaded.Invoke(scene);
}

void SceneManager::Finish(Pending& pending) {
  if (pending.unload) {
    // Looked up again because the scene may have gone while the operation waited; the operation
    // still completes then.
    const Scene scene = GetSceneByName(pending.name);
    if (scene.IsValid()) Unload(scene);
  } else {
    // Entries are never removed from build_, so the name that LoadAsync checked still has an
    // index.
    Load(BuildIndexOf(pending.name), pending.mode);
  }
  pending.op->progress_ = 1;
  pending.op->done_ = true;
  pending.op->completed.Invoke();
}

void SceneManager::Update() {
  // One operation at a time, in the order they were asked for, like a real loader.
  if (pending_.empty()) return;
  Pending& head = pending_.front();
  // With load_frames_ at 3, successive calls report 0.3, 0.6 and 0.9, and Finish then sets 1.
  head.op->frames_left_--;
  const float share =
      1.0f - static_cast<float>(head.op->frames_left_) / static_cast<float>(load_frames_);
  head.op->progress_ = std::min(kMaxPendingProgress, share * kMaxPendingProgress);
  if (head.op->frames_left_ > 0) return;
  // The entry leaves the queue first, because builders and listeners run by Finish may queue more
  // operations and reallocate pending_.
  finishing_.push_back(std::move(head));
  pending_.erase(pending_.begin());
  for (Pending& p : finishing_) Finish(p);
  finishing_.clear();
}

}  // namespace Engine
