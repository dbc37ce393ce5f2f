/*
 * Owns the scene objects and drives their components from Awake to OnDestroy. Attaching, enabling
 * and activation lead to Run or Stop, which keep updates_ and starting_ in step with each
 * component's flags; the frame steps walk those lists. Callbacks may change the lists during a
 * walk, so frame walks go by index and removed entries become null. Destroy requests wait in
 * destroys_ for ProcessDestroys, while DestroyNow, DestroyScene and DestroyAll act at once.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

World* g_current = nullptr;

void LogStepFailure(const char* step, const Component& c, const std::exception* e) {
  std::string line = std::string(step) + " of " + c.Owner().Name() + ": ";
  line += e ? e->what() : "unknown failure";
  Log::Exception(line);
}

// Calls one lifecycle step; a failure is logged and the frame goes on.
template <class F>
void Guarded(const char* step, Component& c, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    LogStepFailure(step, c, &e);
  } catch (...) {
    LogStepFailure(step, c, nullptr);
  }
}

}  // namespace

int& World::ObjectPlace::Of(SceneObject& object) {
  return object.object_slot_;
}
int& World::RootPlace::Of(SceneObject& object) {
  return object.root_slot_;
}
int& World::UpdatePlace::Of(Component& component) {
  return component.update_slot_;
}
int& World::StartPlace::Of(Component& component) {
  return component.start_slot_;
}

World::World() {
  updates_.Reserve(1024);
  g_current = this;
}

// Objects go first, while services_ is still alive for their callbacks. g_current is cleared only
// if no later world has replaced it.
World::~World() {
  DestroyAll();
  if (g_current == this) g_current = nullptr;
}

World& World::Current() {
  if (!g_current) throw std::logic_error("No world exists");
  return *g_current;
}

bool World::Exists() {
  return g_current != nullptr;
}

// The object begins as an active root: AttachComponent ignores components of inactive objects, and
// OnParentChanged takes an object off roots_ once it has a parent. objects_ owns the object, so
// the reference is good until it is destroyed.
SceneObject& World::CreateObject(std::string name, Transform* parent,
                                 std::unique_ptr<Transform> transform) {
  std::unique_ptr<SceneObject> object(new SceneObject());
  SceneObject& o = *object;
  o.SetName(std::move(name));
  o.scene_ = parent ? parent->Owner().Scene() : active_scene_;
  o.transform_ = transform.get();
  objects_.Add(std::move(object));
  roots_.Add(&o);
  o.active_in_hierarchy_ = true;
  o.Attach(std::move(transform));
  if (parent) o.transform_->SetParent(parent, false);
  return o;
}

// Compacting first leaves no null entries. The result is the live list, not a copy, so creating or
// destroying objects changes it.
const std::vector<std::unique_ptr<SceneObject>>& World::Objects() const {
  objects_.Compact();
  return objects_.Items();
}

std::vector<SceneObject*> World::RootObjects(SceneId scene) const {
  std::vector<SceneObject*> out;
  for (SceneObject* o : roots_.Items())
    if (o && o->Scene() == scene && !o->IsDestroyRequested()) out.push_back(o);
  return out;
}

SceneObject* World::FindObject(const std::string& name) const {
  for (const auto& o : Objects())
    if (o->ActiveInHierarchy() && !o->IsDestroyRequested() && o->Name() == name) return o.get();
  return nullptr;
}

void World::MarkPersistent(SceneObject& object) {
  SceneObject& root = object.GetTransform().Root()->Owner();
  std::vector<Transform*> stack{&root.GetTransform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->Owner().scene_ = kPersistentScene;
    for (Transform* child : t->children_) stack.push_back(child);
  }
}

// Last() is asked afresh each round, because OnDestroy callbacks may add or remove roots.
void World::DestroyAll() {
  while (SceneObject* last = roots_.Last()) DestroyObjectTree(*last);
}

void World::DestroyScene(SceneId scene) {
  // Held weakly: a root's OnDestroy may destroy a later root at once.
  const std::vector<SceneObject*> found = RootObjects(scene);
  std::vector<Ref<SceneObject>> roots(found.begin(), found.end());
  for (const Ref<SceneObject>& root : roots)
    if (root) DestroyObjectTree(*root);
}

// --- activation -----------------------------------------------------------

void World::AttachComponent(Component& c) {
  if (!c.owner_->active_in_hierarchy_) return;
  c.awoken_ = true;
  Guarded("Awake", c, [&] { c.Awake(); });
  if (c.enabled_ && !c.IsDestroyRequested()) Run(c);
}

void World::SetComponentEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  if (!c.owner_->active_in_hierarchy_ || c.IsDestroyRequested()) return;
  if (enabled)
    Run(c);
  else
    Stop(c);
}

void World::OnActiveChanged(SceneObject& object) {
  const Transform* parent = object.GetTransform().Parent();
  Refresh(object, parent ? parent->Owner().ActiveInHierarchy() : true);
}

// Brings membership in roots_, the scene of the whole moved subtree and the active state in line
// with the new parent. An object that becomes a root keeps its scene.
void World::OnParentChanged(SceneObject& object) {
  Transform* parent = object.GetTransform().Parent();
  const bool root = roots_.Contains(object);
  if (parent && root) roots_.Remove(object);
  if (!parent && !root) roots_.Add(&object);
  if (parent && parent->Owner().Scene() != object.Scene()) {
    std::vector<Transform*> stack{&object.GetTransform()};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      t->Owner().scene_ = parent->Owner().Scene();
      for (Transform* child : t->children_) stack.push_back(child);
    }
  }
  OnActiveChanged(object);
}

// An unchanged state ends the descent: when a parent turns on above a child whose active_self_ is
// false, the child stays inactive and its subtree is not visited.
void World::Refresh(SceneObject& object, bool parent_active) {
  const bool active = parent_active && object.active_self_;
  if (active == object.active_in_hierarchy_) return;
  object.active_in_hierarchy_ = active;
  // Indices, since a step may add components.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.IsDestroyRequested()) continue;
    if (active) {
      if (!c.awoken_) {
        c.awoken_ = true;
        Guarded("Awake", c, [&] { c.Awake(); });
      }
      if (c.enabled_ && !c.IsDestroyRequested()) Run(c);
    } else {
      Stop(c);
    }
  }
  for (Transform* child : object.transform_->children_) Refresh(child->Owner(), active);
}

// Flags and lists are set before OnEnable, so a callback that disables the component finds it
// registered and Stop can undo it. started_ is not reset, so a component enabled again gets no
// second Start.
void World::Run(Component& c) {
  if (c.running_) return;
  c.running_ = true;
  updates_.Add(&c);
  if (!c.started_) starting_.Add(&c);
  Guarded("OnEnable", c, [&] { c.OnEnable(); });
}

// running_ is cleared before any callback, so a nested Stop returns at once.
void World::Stop(Component& c) {
  if (!c.running_) return;
  c.running_ = false;
  // A start batch under way holds it too; it may be destroyed before the batch reaches it.
  std::replace(start_batch_.begin(), start_batch_.end(), &c, static_cast<Component*>(nullptr));
  updates_.Remove(c);
  if (starting_.Contains(c)) starting_.Remove(c);
  if (stopped_hook_) stopped_hook_(c);
  Guarded("OnDisable", c, [&] { c.OnDisable(); });
}

// --- frame steps -----------------------------------------------------------

void World::RunStarts() {
  // Components that begin running during the batch wait for the next one.
  const auto& queued = starting_.Items();
  start_batch_.assign(queued.begin(), queued.end());
  // These components are leaving starting_, so their slots are reset to -1; one that stops and
  // runs again during the batch can then be queued anew.
  for (Component* c : start_batch_)
    if (c) c->start_slot_ = -1;
  starting_.Clear();
  for (std::size_t i = 0; i < start_batch_.size(); ++i) {
    Component* c = start_batch_[i];
    if (!c || !c->running_ || c->started_) continue;
    c->started_ = true;
    Guarded("Start", *c, [&] { c->Start(); });
  }
  start_batch_.clear();
}

template <class F>
void World::ForEachRunning(const char* step, F&& step_call, bool started_only) {
  // Components that begin running during the walk are appended and not yet started, so they wait.
  const auto& running = updates_.Items();
  // The size is read each round because callbacks may append; an entry is null where a component
  // has stopped.
  for (std::size_t i = 0; i < running.size(); ++i) {
    Component* c = running[i];
    if (c && (c->started_ || !started_only)) Guarded(step, *c, [&] { step_call(*c); });
  }
}

void World::RunFixedUpdates() {
  ForEachRunning("FixedUpdate", [](Component& c) { c.FixedUpdate(); });
}
void World::RunUpdates() {
  ForEachRunning("Update", [](Component& c) { c.Update(); });
}
void World::RunLateUpdates() {
  ForEachRunning("LateUpdate", [](Component& c) { c.LateUpdate(); });
}

void World::BroadcastApplicationPause(bool paused) {
  // Application events reach components that have not had their first frame yet too.
  ForEachRunning(
      "OnApplicationPause", [&](Component& c) { c.OnApplicationPause(paused); }, false);
}
void World::BroadcastApplicationFocus(bool focused) {
  ForEachRunning(
      "OnApplicationFocus", [&](Component& c) { c.OnApplicationFocus(focused); }, false);
}
void World::BroadcastApplicationQuit() {
  ForEachRunning(
      "OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); }, false);
}

// --- destruction -------------------------------------------------------------

void World::RequestDestroy(Object& object, float delay) {
  if (object.destroy_requested_) return;
  if (delay <= 0) object.destroy_requested_ = true;
  destroys_.push_back({object.Life(), Time::TimeSinceStart() + std::max(0.0f, delay)});
}

// Due entries move to due_batch_ before any is destroyed, because callbacks may push new requests
// onto destroys_; those wait for the next call. The 1e-9 margin absorbs rounding, and entries
// whose object has already died are skipped.
void World::ProcessDestroys() {
  const double now = Time::TimeSinceStart();
  due_batch_.clear();
  std::erase_if(destroys_, [&](PendingDestroy& d) {
    if (d.due > now + 1e-9) return false;
    due_batch_.push_back(std::move(d));
    return true;
  });
  for (PendingDestroy& d : due_batch_)
    if (d.life->object) DestroyNow(*d.life->object);
  due_batch_.clear();
  updates_.Compact();
}

void World::DestroyNow(Object& object) {
  if (auto* scene_object = dynamic_cast<SceneObject*>(&object)) {
    DestroyObjectTree(*scene_object);
    return;
  }
  auto& c = static_cast<Component&>(object);
  if (dynamic_cast<Transform*>(&c)) {
    Log::Error("A transform cannot be destroyed without its object");
    // The mark must go, since marked components are skipped on activation.
    c.destroy_requested_ = false;
    return;
  }
  DestroyComponent(c);
}

// The mark is set before the callbacks, so enabling the component from OnDisable cannot run it
// again. A component that never had Awake gets no OnDestroy.
void World::EndComponent(Component& c) {
  c.destroy_requested_ = true;
  Stop(c);
  if (c.awoken_) {
    c.awoken_ = false;
    Guarded("OnDestroy", c, [&] { c.OnDestroy(); });
  }
}

// The search comes after EndComponent, whose callbacks may change the list. Erasing the owning
// pointer frees the component, so c is invalid afterwards.
void World::DestroyComponent(Component& c) {
  EndComponent(c);
  auto& list = c.owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
}

// Children go first, last to first; the loop advances because each child detaches itself from its
// parent before it is erased. Components then end in reverse order, and the reference is invalid
// once Erase returns.
void World::DestroyObjectTree(SceneObject& object) {
  object.destroy_requested_ = true;
  Transform& t = object.GetTransform();
  while (!t.children_.empty()) DestroyObjectTree(t.children_.back()->Owner());
  for (std::size_t i = object.components_.size(); i-- > 0;) EndComponent(*object.components_[i]);
  if (t.parent_) t.parent_->DetachChild(t);
  t.parent_ = nullptr;
  Erase(object);
}

void World::Erase(SceneObject& object) {
  if (roots_.Contains(object)) roots_.Remove(object);
  if (!objects_.Contains(object)) return;
  std::unique_ptr<SceneObject> doomed = objects_.Remove(object);
  // Components go before their object, so their life tokens clear first.
  doomed->components_.clear();
}

// --- sibling order of roots ----------------------------------------------------

int World::RootIndex(const SceneObject& object) const {
  int index = 0;
  for (const SceneObject* o : roots_.Items()) {
    if (!o) continue;
    if (o == &object) return index;
    if (o->Scene() == object.Scene()) ++index;
  }
  return -1;
}

// The object must be a root, as it is inserted in any case. Putting D of scene 1 at index 1 into A
// (scene 1), B (scene 2), C (scene 1), the loop passes A, stops at position 1 and gives A, D, B,
// C. A negative index means the end.
void World::SetRootIndex(SceneObject& object, int index) {
  if (roots_.Contains(object)) roots_.Remove(object);
  // With the holes gone, the loop below can dereference each entry.
  roots_.Compact();
  const auto& roots = roots_.Items();
  std::size_t at = 0;
  for (int seen = 0; at < roots.size() && (index < 0 || seen < index); ++at)
    if (roots[at]->Scene() == object.Scene()) ++seen;
  roots_.Insert(index < 0 ? roots.size() : at, &object);
}

}  // namespace Engine
