/*
 * Checks the order that objects, roots, siblings and updates keep while things are created,
 * removed, moved and switched off and on. Make gives an object a Tick that writes into the journal
 * inherited from CoreTest, so a Frame leaves its starts and updates there as a list of names. The
 * tests change the world first, then compare such lists with the expected order.
 */
#include <string>
#include <vector>

#include "CoreFixture.h"

namespace Engine {
namespace {

using Names = std::vector<std::string>;

// Records only its updates and starts, so a frame's journal reads as an order.
class Tick : public Component {
 public:
  explicit Tick(Names* journal) : journal_(journal) {}
  void Start() override { journal_->push_back("start " + Owner().Name()); }
  void Update() override { journal_->push_back(Owner().Name()); }

 private:
  Names* journal_;
};

class OrderTest : public CoreTest {
 protected:
  Tick& Make(const char* name, Transform* parent = nullptr) {
    return SceneObject::Create(name, parent).AddComponent<Tick>(&journal);
  }
  Names ObjectNames() const {
    Names out;
    for (const auto& o : world.Objects()) out.push_back(o->Name());
    return out;
  }
  Names RootNames(SceneId scene) const {
    Names out;
    for (const SceneObject* o : world.RootObjects(scene)) out.push_back(o->Name());
    return out;
  }
  Names FrameJournal() {
    // Entries of earlier frames go first, so the result holds one frame only.
    journal.clear();
    Frame();
    return journal;
  }
};

TEST_F(OrderTest, RemovalsKeepCreationSiblingAndUpdateOrder) {
  world.SetActiveScene(1);
  Tick& a = Make("a");
  SceneObject& b = Make("b").Owner();
  Tick& c = Make("c");
  world.SetActiveScene(2);
  Make("x");
  world.SetActiveScene(1);
  SceneObject& d = Make("d").Owner();
  Tick& e = Make("e");
  Make("a1", &a.GetTransform());
  Make("a2", &a.GetTransform());
  Make("a3", &a.GetTransform());
  Frame();

  // Both ways of removal are mixed here, and the Frame after them runs before anything is checked,
  // so that d is gone too.
  Object::DestroyImmediate(&b);
  Object::Destroy(&d);
  Object::DestroyImmediate(&a.GetTransform().GetChild(1)->Owner());
  Frame();
  Make("f");
  c.GetTransform().SetParent(&e.GetTransform());
  c.GetTransform().SetParent(nullptr);  // back as the last root of its scene
  // e has already started, so the journal below shows no second start. Only its update moves to
  // the end, while ObjectNames still lists it fourth.
  e.SetEnabled(false);
  e.SetEnabled(true);  // runs again, after the others

  EXPECT_EQ(ObjectNames(), (Names{"a", "c", "x", "e", "a1", "a3", "f"}));
  EXPECT_EQ(RootNames(1), (Names{"a", "e", "f", "c"}));
  EXPECT_EQ(RootNames(2), (Names{"x"}));
  EXPECT_EQ(c.GetTransform().SiblingIndex(), 3);
  EXPECT_EQ(a.GetTransform().GetChild(1)->Owner().Name(), "a3");
  EXPECT_EQ(FrameJournal(), (Names{"start f", "a", "c", "x", "a1", "a3", "f", "e"}));

  world.DestroyScene(1);
  EXPECT_EQ(ObjectNames(), (Names{"x"}));
  EXPECT_EQ(FrameJournal(), (Names{"x"}));
}

TEST_F(OrderTest, ComponentRunAgainBeforeItsFirstFrameStartsAtItsNewPlace) {
  Tick& x = Make("x");
  Make("y");
  Tick& z = Make("z");
  x.SetEnabled(false);
  x.SetEnabled(true);
  // z goes before a frame has run, so neither a start nor an update of it is recorded.
  Object::DestroyImmediate(&z.Owner());
  EXPECT_EQ(FrameJournal(), (Names{"start y", "start x", "y", "x"}));
}

}  // namespace
}  // namespace Engine
