/*
 * Checks when overlapping 2D colliders call OnTriggerEnter2D on the components of their objects,
 * and in what order. A report needs an overlap that was not there at the previous step, at least
 * one trigger, and a simulated body, with the colliders not on the same body. Toucher components
 * write what they hear into a shared journal; Step empties it, runs one physics step and returns
 * the lines. Overlaps are remembered from step to step, so adding or removing a Step call changes
 * what the next one reports.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {
namespace {

using Journal = std::vector<std::string>;

// Writes "<own object> met <other object>" for every trigger report it gets.
class Toucher : public Component {
 public:
  explicit Toucher(Journal* journal) : journal_(journal) {}
  void OnTriggerEnter2D(Collider2D& other) override {
    journal_->push_back(Owner().Name() + " met " + other.Owner().Name());
  }

 private:
  Journal* journal_;
};

class TriggerTest : public ::testing::Test {
 protected:
  // Adds a body to what Plain builds. The defaults differ: an object from here is a trigger, one
  // from Plain is not, so one of each makes a pair that reports.
  SceneObject& Body(const char* name, Vector3 position, bool trigger = true) {
    SceneObject& o = Plain(name, position, trigger);
    o.AddComponent<Rigidbody2D>();
    return o;
  }
  SceneObject& Plain(const char* name, Vector3 position, bool trigger = false) {
    SceneObject& o = SceneObject::Create(name);
    o.GetTransform().SetLocalPosition(position);
    o.AddComponent<BoxCollider2D>().is_trigger = trigger;
    o.AddComponent<Toucher>(&journal);
    return o;
  }
  static void MoveTo(SceneObject& o, Vector3 position) {
    o.GetTransform().SetLocalPosition(position);
  }
  // The reports of one step.
  Journal Step() {
    journal.clear();
    Physics2D::Step();
    return journal;
  }

  Journal journal;  // outlives the world
  World world;
};

TEST_F(TriggerTest, ReportsOncePerOverlapStart) {
  SceneObject& hero = Body("hero", {0, 0});
  SceneObject& wall = Plain("wall", {5, 0});
  EXPECT_EQ(Step(), Journal{});
  MoveTo(wall, {0.5f, 0});
  EXPECT_EQ(Step(), (Journal{"hero met wall", "wall met hero"}));
  EXPECT_EQ(Step(), Journal{});
  // Both offsets stay below 1, the width of the boxes, so the overlap continues and is not
  // reported again.
  MoveTo(wall, {0.9f, 0.2f});  // still overlapping
  EXPECT_EQ(Step(), Journal{});
  MoveTo(wall, {5, 0});
  EXPECT_EQ(Step(), Journal{});
  // This time the body moves instead of the wall. The step spent apart ended the old overlap, so
  // this one counts as new.
  MoveTo(hero, {5, 0.5f});
  EXPECT_EQ(Step(), (Journal{"hero met wall", "wall met hero"}));
}

TEST_F(TriggerTest, EveryRunningComponentOfBothObjectsHearsIt) {
  SceneObject& hero = Body("hero", {0, 0});
  hero.AddComponent<Toucher>(&journal);
  hero.AddComponent<Toucher>(&journal).SetEnabled(false);
  Plain("wall", {0.5f, 0});
  // Each enabled Toucher writes its own line, so the hero appears twice; the disabled third one is
  // left out.
  EXPECT_EQ(Step(), (Journal{"hero met wall", "hero met wall", "wall met hero"}));
}

struct Side {
  bool trigger;
  bool body;
  // Means something only when body is true.
  bool simulated = true;
};
struct PairCase {
  const char* name;
  Side a, b;
  bool reports;
};

TEST_F(TriggerTest, APairNeedsATriggerAndABody) {
  const std::vector<PairCase> cases = {
      {"trigger body, plain collider", {true, true}, {false, false}, true},
      {"plain body, trigger collider", {false, true}, {true, false}, true},
      {"two trigger bodies", {true, true}, {true, true}, true},
      {"no trigger", {false, true}, {false, true}, false},
      {"no body", {true, false}, {true, false}, false},
      {"the only body is not simulated", {true, true, false}, {true, false}, false},
      {"a body that is not simulated takes no part", {true, true, false}, {true, true}, false},
  };
  for (const PairCase& c : cases) {
    world.DestroyAll();
    int index = 0;
    for (const Side& side : {c.a, c.b}) {
      // Both objects sit at the origin, so they overlap in each case and only the trigger and body
      // settings decide.
      SceneObject& o = Plain(index++ == 0 ? "a" : "b", {0, 0}, side.trigger);
      if (side.body) o.AddComponent<Rigidbody2D>().simulated = side.simulated;
    }
    // One overlap gives two lines, one from each side.
    EXPECT_EQ(Step().size(), c.reports ? 2u : 0u) << c.name;
  }
}

TEST_F(TriggerTest, CollidersOfOneBodyNeverPair) {
  SceneObject& hero = Body("hero", {0, 0}, false);
  SceneObject& hand = Plain("hand", {0, 0}, true);
  // The hand has no body of its own; as a child it belongs to the hero's. That keeps the two from
  // pairing, and it also gives the hand the body it needs to report against the wall.
  hand.GetTransform().SetParent(&hero.GetTransform());
  EXPECT_EQ(Step(), Journal{});
  Plain("wall", {0.5f, 0}, true);
  EXPECT_EQ(Step(), (Journal{"hero met wall", "wall met hero", "hand met wall", "wall met hand"}));
}

struct ShapeCase {
  const char* name;
  Vector3 scale;  // of the circle's object
  Vector3 box_position;
  Vector3 box_euler;
  Vector2 box_size;
  bool overlaps;
};

TEST_F(TriggerTest, CirclesAndBoxesOverlapByTheirTrueShapes) {
  // The circle has radius 0.5. A unit box at (0.9, 0.9) has its corner at (0.4, 0.4), 0.57 away
  // and outside; at (0.8, 0.8) the corner is 0.42 away and inside. Comparing bounding boxes would
  // report both. Under uneven scale the larger factor counts: 3 makes the radius 1.5, past the box
  // edge at 1.4.
  const std::vector<ShapeCase> cases = {
      {"side by side", {1, 1, 1}, {0.9f, 0}, {}, {1, 1}, true},
      {"apart", {1, 1, 1}, {1.1f, 0}, {}, {1, 1}, false},
      {"near the corner but outside the circle", {1, 1, 1}, {0.9f, 0.9f}, {}, {1, 1}, false},
      {"corner inside the circle", {1, 1, 1}, {0.8f, 0.8f}, {}, {1, 1}, true},
      {"circle inside the box", {1, 1, 1}, {0.2f, 0}, {}, {4, 4}, true},
      {"circle grown by its larger scale", {1, 3, 1}, {1.9f, 0}, {}, {1, 1}, true},
      {"long box", {1, 1, 1}, {0, 2.2f}, {}, {1, 4}, true},
      {"long box turned about z", {1, 1, 1}, {0, 2.2f}, {0, 0, 90}, {1, 4}, false},
      {"long box turned about z, reaching sideways",
       {1, 1, 1},
       {2.2f, 0},
       {0, 0, 90},
       {1, 4},
       true},
  };
  for (const ShapeCase& c : cases) {
    world.DestroyAll();
    SceneObject& ball = SceneObject::Create("ball");
    ball.GetTransform().SetLocalScale(c.scale);
    ball.AddComponent<CircleCollider2D>().is_trigger = true;
    ball.AddComponent<Rigidbody2D>();
    SceneObject& box = Plain("box", c.box_position);
    box.GetTransform().SetLocalEulerAngles(c.box_euler);
    box.GetComponent<BoxCollider2D>()->size = c.box_size;
    // Only the box carries a Toucher, so an overlap gives one line here instead of two.
    EXPECT_EQ(Step().size(), c.overlaps ? 1u : 0u) << c.name;
  }
}

TEST_F(TriggerTest, CirclesMeetCircles) {
  for (float distance : {0.9f, 1.1f}) {
    world.DestroyAll();
    for (float x : {0.0f, distance}) {
      SceneObject& o = SceneObject::Create("ball");
      o.GetTransform().SetLocalPosition({x, 0});
      o.AddComponent<CircleCollider2D>().is_trigger = true;
      o.AddComponent<Toucher>(&journal);
    }
    // One body in the pair is enough, and the first ball gets it. Two radii of 0.5 touch at
    // distance 1, which lies between the two distances tried.
    world.Objects().front()->AddComponent<Rigidbody2D>();
    EXPECT_EQ(Step().size(), distance < 1 ? 2u : 0u) << distance;
  }
}

TEST_F(TriggerTest, OffsetAndSizeFollowTheTransform) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.GetTransform().SetLocalPosition({10, 0});
  parent.GetTransform().SetLocalScale({2, 2, 1});
  SceneObject& hero = Body("hero", {});
  // With false the local values are kept, so the hero takes on the parent's position and scale:
  // its box centre is 10 + 2 * 1 = 12 and its width 2.
  hero.GetTransform().SetParent(&parent.GetTransform(), false);
  hero.GetComponent<BoxCollider2D>()->offset = {1, 0};  // world box: x in [11, 13]
  SceneObject& wall = Plain("wall", {13.6f, 0});        // x in [13.1, 14.1]
  EXPECT_EQ(Step(), Journal{});
  // The wall's left edge moves to 12.9, inside the hero's right edge at 13.
  MoveTo(wall, {13.4f, 0});
  EXPECT_EQ(Step().size(), 2u);
}

TEST_F(TriggerTest, StoppedCollidersForgetTheirPairs) {
  Body("hero", {0, 0});
  SceneObject& wall = Plain("wall", {0.5f, 0});
  auto& collider = *wall.GetComponent<BoxCollider2D>();
  EXPECT_EQ(Step().size(), 2u);
  // Stopping a collider drops its remembered overlaps, so it reports again once enabled although
  // nothing has moved.
  collider.SetEnabled(false);
  EXPECT_EQ(Step(), Journal{});
  collider.SetEnabled(true);
  EXPECT_EQ(Step().size(), 2u);
  // Off and on again with no step in between still counts as a new start, so the overlap is
  // forgotten when the collider stops, not at the next step.
  wall.SetActive(false);
  wall.SetActive(true);
  EXPECT_EQ(Step().size(), 2u);
  Object::DestroyImmediate(&wall);
  EXPECT_EQ(Step(), Journal{});
}

// Destroys its own object as soon as it hears of a contact.
class SelfDestroyer : public Component {
 public:
  void OnTriggerEnter2D(Collider2D&) override { Object::DestroyImmediate(&Owner()); }
};

TEST_F(TriggerTest, AnObjectDestroyedDuringTheReportsHearsNoMoreAndIsNotReported) {
  SceneObject& bomb = Body("bomb", {0, 0});
  bomb.AddComponent<SelfDestroyer>();
  bomb.AddComponent<Toucher>(&journal);  // after the destroyer: never called
  Plain("wall", {0.5f, 0});
  Plain("post", {-0.5f, 0});
  // The Toucher that Body added runs first and writes this line, then the destroyer removes the
  // object. The wall is not told, and the overlap with the post is dropped.
  EXPECT_EQ(Step(), (Journal{"bomb met wall"}));
  // Looked up by name because the bomb reference no longer refers to a living object.
  EXPECT_EQ(world.FindObject("bomb"), nullptr);
  EXPECT_EQ(Step(), Journal{});
}

// Fails on every report.
class Thrower : public Component {
 public:
  void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("boom"); }
};

TEST_F(TriggerTest, AFailingHandlerIsLoggedAndTheOthersStillHear) {
  LogCapture log;
  SceneObject& hero = Body("hero", {0, 0});
  hero.AddComponent<Thrower>();
  Plain("wall", {0.5f, 0});
  // An exception ends only the handler that threw it; the wall still gets its report, and the log
  // names the method and the object.
  EXPECT_EQ(Step(), (Journal{"hero met wall", "wall met hero"}));
  EXPECT_TRUE(log.Contains(LogType::Exception, "OnTriggerEnter2D of hero: boom"));
}

TEST(TriggerWorldTest, AFreshWorldStartsWithoutContacts) {
  Journal journal;
  // The second round repeats the same overlap in a new world. Contacts carried over from the first
  // would make it look old and leave the journal empty.
  for (int round = 0; round < 2; ++round) {
    World world;
    for (const char* name : {"hero", "wall"}) {
      SceneObject& o = SceneObject::Create(name);
      o.AddComponent<BoxCollider2D>().is_trigger = true;
      o.AddComponent<Toucher>(&journal);
    }
    world.FindObject("hero")->AddComponent<Rigidbody2D>();
    journal.clear();
    Physics2D::Step();
    EXPECT_EQ(journal, (Journal{"hero met wall", "wall met hero"})) << round;
  }
  Physics2D::Step();  // no world: nothing to do
}

}  // namespace
}  // namespace Engine
