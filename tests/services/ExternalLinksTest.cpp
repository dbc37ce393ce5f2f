/*
 * Checks which addresses may leave the game and which of several link views is on show. The
 * address test runs a table through ExternalUrl::IsAllowed. The view test switches three link
 * components on and off through their owners and reads the result from the show and hide events
 * they raise. The views affect one another, so the order of the Enable calls decides what is
 * expected after each step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "services/ExternalLinkComponent.h"
#include "services/ExternalUrl.h"
#include "tests/services/ServicesFixture.h"

namespace TOLM {
namespace {

TEST(ExternalUrlTest, OnlyAbsoluteHttpsAndStorePagesMayBeOpened) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // The scheme is matched without regard to case, while a space or line break refuses an otherwise
  // good address.
  for (const Case& c :
       {Case{"https://tolm.example/games", true}, Case{"HTTPS://tolm.example", true},
        Case{"market://details?id=com.tolm.flumo&referrer=a%3Db", true},
        Case{"http://tolm.example", false}, Case{"https://", false}, Case{"//tolm.example", false},
        Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
        Case{"market://details?id=", false}, Case{"market://search?q=x", false},
        Case{"https://tolm.example/a b", false}, Case{"market://details?id=x\n--flag", false},
        Case{"", false}}) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(ExternalUrl::IsAllowed(c.url), c.allowed);
  }
}

// A link view whose show and hide are counted, as the scene's events would see them.
struct LinkView {
  explicit LinkView(const char* name, bool is_static) {
    Engine::SceneObject& object = Engine::SceneObject::Create(name);
    object.SetActive(false);
    link = &object.AddComponent<ExternalLinkComponent>();
    // Set while the object is inactive, so the kind and both listeners are in place before Enable
    // first activates it.
    link->is_static = is_static;
    // Both handlers capture this, so a LinkView must stay at its address while the component
    // lives.
    link->OnExternalLinkShow.Add([this] { shown.push_back(true); });
    link->OnExternalLinkHide.Add([this] { shown.push_back(false); });
  }
  void Enable(bool on) { link->Owner().SetActive(on); }
  // The latest event decides; before the first one the view counts as hidden.
  bool Visible() const { return !shown.empty() && shown.back(); }

  ExternalLinkComponent* link;
  std::vector<bool> shown;
};

using ExternalLinksTest = ServicesFixture;

TEST_F(ExternalLinksTest, OnlyTheTopLinkViewShowsAndTheStaticOneOnlyAlone) {
  LinkView fixed("Static", true);
  LinkView first("First", false);
  LinkView second("Second", false);
  fixed.Enable(true);
  EXPECT_TRUE(fixed.Visible());
  first.Enable(true);
  EXPECT_FALSE(fixed.Visible());
  EXPECT_TRUE(first.Visible());
  second.Enable(true);
  EXPECT_FALSE(first.Visible());
  EXPECT_TRUE(second.Visible());
  second.Enable(false);
  EXPECT_TRUE(first.Visible());
  first.Enable(false);
  EXPECT_TRUE(fixed.Visible());
}

}  // namespace
}  // namespace TOLM
