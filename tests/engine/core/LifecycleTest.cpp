/*
 * Drives a World by hand, one frame at a time, and checks the order of component callbacks, the
 * moment at which destroyed objects go, and what happens when a scene is unloaded. Recorder
 * components write each callback into the fixture's journal, which the tests compare with the
 * expected list. Destroys are carried out as the last phase of Frame(), so one asked for between
 * two frames takes effect at the end of the next.
 */
#include <vector>

#include "CoreFixture.h"
#include "engine/core/Ref.h"
#include "engine/log/LogCapture.h"

namespace Engine {
namespace {

using Journal = std::vector<std::string>;

TEST_F(CoreTest, StepsRunInOrderAndStartWaitsForNextFrame) {
  Journal& j = journal;
  SceneObject::Create("a").AddComponent<Recorder>(&j);
  // Both have run inside AddComponent, before any frame.
  EXPECT_EQ(j, (Journal{"r:Awake", "r:OnEnable"}));
  Frame();
  Frame();
  EXPECT_EQ(j, (Journal{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate", "r:Update",
                        "r:LateUpdate"}));
}

TEST_F(CoreTest, InactiveObjectDefersAwakeUntilActivated) {
  Journal& j = journal;
  SceneObject& parent = SceneObject::Create("parent");
  // Switched off before the child exists, so the child is active itself but not in the hierarchy,
  // and its Awake has to wait.
  parent.SetActive(false);
  SceneObject& child = SceneObject::Create("child", &parent.GetTransform());
  child.AddComponent<Recorder>(&j);
  EXPECT_FALSE(child.ActiveInHierarchy());
  Frame();
  EXPECT_TRUE(j.empty());
  parent.SetActive(true);
  EXPECT_EQ(j, (Journal{"r:Awake", "r:OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(j.back(), "r:OnDisable");
}

TEST_F(CoreTest, DisabledComponentGetsNoUpdatesAndStartsWhenEnabled) {
  Journal& j = journal;
  auto& r = SceneObject::Create("a").AddComponent<Recorder>(&j);
  // Switched off before the first frame, so Start is still owed and must come after enabling.
  r.SetEnabled(false);
  Frame();
  EXPECT_EQ(j, (Journal{"r:Awake", "r:OnEnable", "r:OnDisable"}));
  r.SetEnabled(true);
  Frame();
  EXPECT_EQ(j.back(), "r:LateUpdate");
  EXPECT_NE(std::find(j.begin(), j.end(), "r:Start"), j.end());
}

TEST_F(CoreTest, DestroyTakesEffectAtEndOfFrameAndEmptiesRefs) {
  Journal& j = journal;
  SceneObject& o = SceneObject::Create("a");
  // A Ref turns empty when its object is destroyed, so it can be tested afterwards, unlike a plain
  // pointer.
  Ref<Recorder> r = &o.AddComponent<Recorder>(&j);
  Ref<SceneObject> obj = &o;
  Frame();
  Object::Destroy(&o);
  EXPECT_TRUE(obj);  // still there until the end of the frame
  Frame();
  EXPECT_FALSE(obj);
  EXPECT_FALSE(r);
  EXPECT_EQ(j.back(), "r:OnDestroy");
  EXPECT_TRUE(world.Objects().empty());
}

TEST_F(CoreTest, DelayedDestroyWaitsForScaledTime) {
  Ref<SceneObject> obj = &SceneObject::Create("a");
  Object::Destroy(obj.Get(), 0.5f);
  // At scale 0 no scaled time passes, so 60 frames do not bring the destroy closer. At scale 1 the
  // half second is reached in the 30th frame, at 1/60 s each: 29 frames make about 0.483 s.
  Time::SetTimeScale(0);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_TRUE(obj);
  Time::SetTimeScale(1);
  for (int i = 0; i < 29; ++i) Frame();
  EXPECT_TRUE(obj);
  Frame();
  EXPECT_FALSE(obj);
}

TEST_F(CoreTest, DestroyingParentDestroysChildren) {
  SceneObject& parent = SceneObject::Create("p");
  Ref<SceneObject> child = &SceneObject::Create("c", &parent.GetTransform());
  Object::DestroyImmediate(&parent);
  EXPECT_FALSE(child);
}

TEST_F(CoreTest, DestroyingAComponentLeavesTheObject) {
  Journal& j = journal;
  SceneObject& o = SceneObject::Create("a");
  Recorder& r = o.AddComponent<Recorder>(&j);
  Frame();
  Object::Destroy(&r);
  EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);  // hidden as soon as destroy is asked for
  Frame();
  EXPECT_EQ(j.back(), "r:OnDestroy");
  EXPECT_EQ(o.Components().size(), 1u);  // the transform
}

TEST_F(CoreTest, ComponentAddedDuringUpdateStartsNextFrame) {
  Journal& j = journal;
  struct Spawner : Component {
    Journal* journal;
    explicit Spawner(Journal* jj) : journal(jj) {}
    void Update() override {
      // Added in the middle of the update phase: Awake and OnEnable run at once, but the new
      // component joins neither this frame's updates nor its late updates.
      if (!spawned) Owner().AddComponent<Recorder>(journal, "new");
      spawned = true;
    }
    bool spawned = false;
  };
  SceneObject::Create("a").AddComponent<Spawner>(&j);
  Frame();
  EXPECT_EQ(j, (Journal{"new:Awake", "new:OnEnable"}));
  Frame();
  EXPECT_EQ(j, (Journal{"new:Awake", "new:OnEnable", "new:Start", "new:Update", "new:LateUpdate"}));
}

TEST_F(CoreTest, FailingStepIsLoggedAndOthersStillRun) {
  struct Faulty : Component {
    void Update() override { throw std::runtime_error("broken"); }
  };
  Journal& j = journal;
  SceneObject::Create("bad").AddComponent<Faulty>();
  SceneObject::Create("good").AddComponent<Recorder>(&j);
  LogCapture log;
  Frame();
  // The line names the step, the object and the text of the exception.
  EXPECT_TRUE(log.Contains(LogType::Exception, "Update of bad: broken"));
  EXPECT_EQ(j.back(), "r:LateUpdate");
}

TEST_F(CoreTest, FixedStepsFollowScaledTime) {
  struct Counter : Component {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  auto& c = SceneObject::Create("a").AddComponent<Counter>();
  Frame();  // starts
  for (int i = 0; i < 60; ++i) Frame();
  // With the first frame, 61 frames make about 1.017 s, which holds 50 whole steps of 0.02 s.
  EXPECT_NEAR(c.fixed, 50, 1);  // 0.02 s steps over one more second
  const int before = c.fixed;
  Time::SetTimeScale(0);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(c.fixed, before);
}

TEST_F(CoreTest, FindInChildrenHonoursInactive) {
  Journal& j = journal;
  SceneObject& root = SceneObject::Create("root");
  SceneObject& child = SceneObject::Create("child", &root.GetTransform());
  child.AddComponent<Recorder>(&j);
  child.SetActive(false);
  // Searching for components skips inactive objects unless true is passed, while Find by name
  // returns the inactive child.
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(root.GetComponentInChildren<Recorder>(true), nullptr);
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 1u);
  EXPECT_EQ(root.GetTransform().Find("child"), &child.GetTransform());
}

TEST_F(CoreTest, PersistentObjectsLeaveTheirScene) {
  // Objects created from here on belong to scene 3.
  world.SetActiveScene(3);
  SceneObject& keep = SceneObject::Create("keep");
  SceneObject& child = SceneObject::Create("child", &keep.GetTransform());
  Ref<SceneObject> gone = &SceneObject::Create("gone");
  // Marking a child makes its whole tree persistent, so "keep" leaves the scene too and is the
  // single root counted below.
  child.MarkPersistent();
  world.DestroyScene(3);
  EXPECT_FALSE(gone);
  EXPECT_TRUE(keep.IsPersistent());
  EXPECT_EQ(world.RootObjects(kPersistentScene).size(), 1u);
}

// Destroys another root of its scene at once when it goes.
class TakesAlong : public Component {
 public:
  SceneObject* other = nullptr;
  void OnDestroy() override {
    if (other) Object::DestroyImmediate(other);
  }
};

TEST_F(CoreTest, ARootThatDestroysALaterRootWhenItGoesUnloadsWithItsScene) {
  world.SetActiveScene(3);
  auto& first = SceneObject::Create("first").AddComponent<TakesAlong>();
  // "second" dies inside the OnDestroy of "first", while DestroyScene is still working through the
  // roots. It must not touch the dead one and must still reach "third".
  first.other = &SceneObject::Create("second");
  Ref<SceneObject> third = &SceneObject::Create("third");
  world.DestroyScene(3);
  EXPECT_FALSE(third);
  EXPECT_TRUE(world.RootObjects(3).empty());
}

// Its Start switches some components off and then destroys them at once, all of them still
// waiting for their first frame in the same batch.
class Destroyer : public Component {
 public:
  // Components listed here are disabled before they are destroyed, so both an enabled and a
  // disabled one are removed while waiting for Start.
  std::vector<Component*> switched_off_first;
  std::vector<Component*> victims;
  void Start() override {
    for (Component* c : switched_off_first) c->SetEnabled(false);
    for (Component* victim : victims) Object::DestroyImmediate(victim);
  }
};

class Starts : public Component {
 public:
  void Start() override { ++started; }
  // Static, because a destroyed component can no longer be asked for its count. It outlives a test
  // and has to be set to 0 first.
  static inline int started = 0;
};

TEST_F(CoreTest, AComponentDestroyedAtOnceByAnEarlierStartIsNeverStarted) {
  Starts::started = 0;
  // Created first, so its Start comes before those of its victims.
  auto& destroyer = SceneObject::Create("destroyer").AddComponent<Destroyer>();
  auto& running = SceneObject::Create("running").AddComponent<Starts>();
  auto& switched_off = SceneObject::Create("switched off").AddComponent<Starts>();
  SceneObject::Create("survivor").AddComponent<Starts>();
  destroyer.switched_off_first = {&switched_off};
  destroyer.victims = {&running, &switched_off};
  Frame();
  EXPECT_EQ(Starts::started, 1) << "only the survivor";
  // A second frame shows that no victim is still waiting and that the survivor is not started
  // twice.
  Frame();
  EXPECT_EQ(Starts::started, 1);
}

}  // namespace
}  // namespace Engine
