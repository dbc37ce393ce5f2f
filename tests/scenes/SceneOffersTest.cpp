/*
 * Runs scene offers through whole scene switches and checks what each reply does to the switch:
 * let it go on, lead it to another scene, or hold it until an advertisement closes. The small
 * offer classes supply little more than a scene list, and the base class under test does the rest.
 * A test puts offers into the loader's static list, starts a switch, runs frames until idle and
 * then reads the active scene, the log and the counts. The ad state is static too, so tests with
 * ads install the fake manager after the first scene has started and mark the interstitial delay
 * as done before the switch that should show one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/AdsInterop.h"
#include "ads/AdsManager.h"
#include "engine/platform/Screen.h"
#include "engine/time/Time.h"
#include "foundation/ServiceFade.h"
#include "scenes/InterstitialAdsBaseOffer.h"
#include "scenes/LoadableObject.h"
#include "scenes/RataMeBaseOffer.h"
#include "scenes/RateMeHook.h"
#include "scenes/SceneLoader.h"
#include "scenes/SceneOfferBase.h"
#include "scenes/SleeplessSceneBaseOffer.h"
#include "tests/scenes/SceneLoaderFixture.h"
#include "tests/support/FakeAdsManager.h"

namespace TOLM::SceneManagement {
namespace {

using ADS::Core::AdsInterop;
using Engine::LogType;

// An offer that answers what the test says and notes each question.
class ScriptedOffer : public ISceneOffer {
 public:
  // Offers of one test share `asked` by reference, so the order of its entries is the order of the
  // questions across all of them.
  ScriptedOffer(std::string name, int priority, OfferReply reply, std::vector<std::string>& asked)
      : name_(std::move(name)), priority_(priority), reply_(reply), asked_(asked) {}
  bool IsEmpty() override { return false; }
  // An offer that answers false here is dropped at the next check without being asked: `invalid`
  // in the first test has the highest priority and still leaves no entry.
  bool IsValid() override { return valid; }
  int priority() const override { return priority_; }
  // The question is noted before the throw, so a failing offer appears in `asked` as well.
  OfferReply TryShow(const std::string& current, const std::string& target) override {
    asked_.push_back(name_ + " " + current + "->" + target);
    if (fails) throw std::runtime_error("offer broke");
    // The new target is set during the call, before the loader sees the reply. In the first test
    // this makes BoxingScene active and leaves MapScene suspended.
    if (reply_ == OfferReply::ShownNoAds) SceneLoaderBase::SetTargetScene(redirect);
    return reply_;
  }
  const std::set<std::string>& ScenesList() const override { return scenes_; }
  std::optional<std::string> OfferScene() const override { return own_scene; }

  bool valid = true;
  bool fails = false;
  std::string redirect = "BoxingScene";
  // Empty means the offer has no scene of its own. Once set, the loader keeps that scene out of
  // the previous scene's name.
  std::optional<std::string> own_scene;

 private:
  std::string name_;
  int priority_;
  OfferReply reply_;
  std::vector<std::string>& asked_;
  // Matched against the scene that a switch leaves, not the one it enters: the recorded question
  // is MainMenu->MapScene.
  std::set<std::string> scenes_{"MainMenu"};
};

// Here the list works the other way round: leaving a listed scene shows no ad, leaving another
// scene may show one.
class NoMenuInterstitialOffer final : public InterstitialAdsBaseOffer {
 public:
  const std::set<std::string>& ScenesList() const override {
    // Static because the method returns a reference, which has to stay valid after the call.
    static const std::set<std::string> kScenes{"None", "MainMenu"};
    return kScenes;
  }
};

class SceneOffersTest : public SceneLoaderFixture {
 protected:
  // The manager is set first, so the status refresh already runs with the fake in place.
  void InstallManager() {
    AdsInterop::manager = manager;
    AdsInterop::RefreshAdTypesStatus();
  }
  // Held by the fixture so that a test can still read `calls` and change `ready` after the
  // install.
  std::shared_ptr<Testing::FakeAdsManager> manager = std::make_shared<Testing::FakeAdsManager>();
  std::vector<std::string> asked;
};

// The priorities 30, 20, 10 and -5 give the order. `invalid` is dropped unasked, `broken` throws
// but the check goes on, `redirect` ends it with ShownNoAds, and `low` is therefore not asked.
TEST_F(SceneOffersTest, OffersAreAskedHighestFirstAndARedirectEndsTheCheck) {
  StartInFirstScene();
  auto low = std::make_shared<ScriptedOffer>("low", -5, OfferReply::Skipped, asked);
  auto redirect = std::make_shared<ScriptedOffer>("redirect", 10, OfferReply::ShownNoAds, asked);
  auto broken = std::make_shared<ScriptedOffer>("broken", 20, OfferReply::Skipped, asked);
  auto invalid = std::make_shared<ScriptedOffer>("invalid", 30, OfferReply::Skipped, asked);
  broken->fails = true;
  invalid->valid = false;
  for (const auto& offer : {low, redirect, broken, invalid}) SceneLoaderBase::AddOffer(offer);
  SceneLoaderBase::AddOffer(redirect);  // once only
  EXPECT_EQ(SceneLoaderBase::Offers().size(), 4u);

  SceneLoaderBase::SwitchToScene("MapScene");
  RunUntilIdle();
  EXPECT_EQ(asked,
            (std::vector<std::string>{"broken MainMenu->MapScene", "redirect MainMenu->MapScene"}));
  EXPECT_TRUE(harness.Log().Contains(LogType::Exception,
                                     "SceneLoader ► offer runtime_error - offer broke"));
  EXPECT_EQ(harness.ActiveSceneName(), "BoxingScene");
  // The first target is put aside, not lost, so an offer scene can go on to it later, as the
  // rate-me test does.
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "MapScene");
  EXPECT_TRUE(Logged(LogType::Info,
                     "SceneLoader ► Scene Offer redirect to BoxingScene: "
                     "ScriptedOffer:"));
  EXPECT_EQ(SceneLoaderBase::Offers().size(), 3u);  // the invalid one left
  // Three offers of this type are left. The one returned is `low`, which was added first and also
  // has the lowest priority.
  EXPECT_EQ(SceneLoaderBase::FindOffer<ScriptedOffer>(), low);
  // Counts are kept by class name, so the scripted offers share one entry. Only `redirect` replied
  // ShownNoAds, hence 1.
  EXPECT_EQ(SceneLoaderBase::OfferCounts().at("ScriptedOffer").shown_no_ads, 1);
  SceneLoaderBase::RemoveOffers<ScriptedOffer>();
  EXPECT_TRUE(SceneLoaderBase::Offers().empty());
}

// The path is MainMenu, MapScene, BoxingScene. MapScene is the offer's own scene, so the second
// switch leaves the previous name at MainMenu instead of moving it to MapScene. The reply Skipped
// lets both switches reach their targets.
TEST_F(SceneOffersTest, AnOfferSceneNeverBecomesThePreviousScene) {
  StartInFirstScene();
  auto own = std::make_shared<ScriptedOffer>("own", 0, OfferReply::Skipped, asked);
  own->own_scene = "MapScene";
  SceneLoaderBase::AddOffer(own);
  SceneLoaderBase::SwitchToScene("MapScene");
  RunUntilIdle();
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "MainMenu");
  SceneLoaderBase::SwitchToScene("BoxingScene");
  RunUntilIdle();
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "MainMenu");
}

// The interstitial offer: never after the menu; elsewhere the switch waits for the closed event,
// which comes one frame later when no ad was shown, or when the shown ad closes.
TEST_F(SceneOffersTest, AShownInterstitialHoldsTheSwitchUntilItCloses) {
  SceneLoaderBase::AddOffer(std::make_shared<NoMenuInterstitialOffer>());
  StartInFirstScene();
  InstallManager();
  // With the delay already done, the missing ad on the first switch can only come from the scene
  // list, not from the wait between ads.
  AdsManager::SetInterDelayDone();

  SceneLoaderBase::SwitchToScene("MapScene");
  RunUntilIdle();
  EXPECT_EQ(manager->calls, std::vector<std::string>{});  // leaving the menu: never

  SceneLoaderBase::SwitchToScene("BoxingScene");
  ASSERT_TRUE(harness.RunUntil([] { return AdsInterop::interstitial_shown; }, 120));
  EXPECT_EQ(manager->calls, std::vector<std::string>{"show Interstitial"});
  // The ad stays open for 120 more frames, which is short of the 10 s time-out, so the loader must
  // still be waiting with the old scene active.
  harness.RunFrames(120);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
  AdsInterop::InterstitialClosed();
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "BoxingScene");
  EXPECT_EQ(AdsManager::InterstitialsShown(), 1);

  // Not ready: the closed event arrives by itself and the switch goes on.
  manager->ready = false;
  // Marked as done again, so that `ready` alone keeps the ad from showing.
  AdsManager::SetInterDelayDone();
  SceneLoaderBase::SwitchToScene("MapScene");
  // A bound far below the time-out's 10 s shows that the closed event let the switch go on.
  EXPECT_LT(RunUntilIdle(), 120);
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
  // This counts the offer's replies, not the ads seen: the shown ad and the one that was not ready
  // make 2, and the switch out of the menu adds nothing.
  EXPECT_EQ(SceneLoaderBase::OfferCounts().at("NoMenuInterstitialOffer").show_with_ads, 2);
}

TEST_F(SceneOffersTest, ASwitchWhoseAdvertisementNeverClosesGoesOnAfterTheTimeOut) {
  SceneLoaderBase::AddOffer(std::make_shared<NoMenuInterstitialOffer>());
  StartInFirstScene();
  InstallManager();
  SceneLoaderBase::SwitchToScene("MapScene");
  RunUntilIdle();
  AdsManager::SetInterDelayDone();
  SceneLoaderBase::SwitchToScene("BoxingScene");
  ASSERT_TRUE(harness.RunUntil([] { return AdsInterop::interstitial_shown; }, 120));
  // Paused or not, the time-out runs in real time.
  Engine::Time::SetTimeScale(0);
  // At 60 frames a second these 540 frames are 9 s, still inside the limit of 10 s. The 2 s added
  // afterwards pass it.
  harness.RunFrames(9 * 60);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  harness.AdvanceRealtime(2);
  RunUntilIdle();
  // The time scale is global, so it goes back to 1 before the next switch and before later tests.
  Engine::Time::SetTimeScale(1);
  EXPECT_EQ(harness.ActiveSceneName(), "BoxingScene");
  EXPECT_TRUE(
      harness.Log().Contains(LogType::Warning,
                             "SceneLoader ► No advertisement closed within 10 s of real time; the "
                             "switch to BoxingScene goes on"));
  // A late close continues nothing and the next switch runs as usual.
  AdsInterop::InterstitialClosed();
  // No ad can open during the last switch, so it finishes without another close from the test.
  manager->ready = false;
  SceneLoaderBase::SwitchToScene("MapScene");
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
}

// The callback stands for the scene change. With `true` it must wait for the ad to close, with
// `false` no ad is asked for and it runs straight away.
TEST_F(SceneOffersTest, ASimulatedTransitionWithAdsRevealsOnlyAfterTheClose) {
  StartInFirstScene();
  InstallManager();
  AdsManager::SetInterDelayDone();
  int changed = 0;
  SceneLoader::SimulateTransition([&] { ++changed; }, true);
  ASSERT_TRUE(harness.RunUntil([] { return AdsInterop::interstitial_shown; }, 120));
  harness.RunFrames(60);
  EXPECT_EQ(changed, 0);
  AdsInterop::InterstitialClosed();
  RunUntilIdle();
  EXPECT_EQ(changed, 1);

  SceneLoader::SimulateTransition([&] { ++changed; }, false);
  RunUntilIdle();
  EXPECT_EQ(changed, 2);
  // Still a single call after both transitions, so the second one asked for no ad.
  EXPECT_EQ(manager->calls, std::vector<std::string>{"show Interstitial"});
}

TEST_F(SceneOffersTest, ThroughTheEmptySceneTheScreenIsClearWhileTheAdvertisementShows) {
  SceneLoaderBase::AddOffer(std::make_shared<NoMenuInterstitialOffer>());
  StartInFirstScene();
  InstallManager();
  SceneLoaderBase::SwitchToScene("MapScene");
  RunUntilIdle();
  // Lets the fade of the first switch finish, so that the alpha read later belongs to the second
  // one.
  RunUntilScreenClear();
  AdsManager::SetInterDelayDone();
  SceneLoaderBase::SwitchViaEmpty("BoxingScene");
  ASSERT_TRUE(harness.RunUntil([] { return AdsInterop::interstitial_shown; }, 240));
  // One frame after the ad opens the fade must already be fully clear, although the switch is
  // still waiting for the close.
  harness.RunFrames(1);
  EXPECT_FLOAT_EQ(ServiceFade::CurrentAlpha(), 0);
  AdsInterop::InterstitialClosed();
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "BoxingScene");
}

// For this base the list names the scenes in which the screen must stay on, so what counts is the
// scene a switch arrives in.
class CutScenesSleepless final : public SleeplessSceneBaseOffer {
 public:
  const std::set<std::string>& ScenesList() const override {
    static const std::set<std::string> kScenes{"BoxingScene"};
    return kScenes;
  }
};

TEST_F(SceneOffersTest, TheSleeplessOfferKeepsItsScenesAwake) {
  SceneLoaderBase::AddOffer(std::make_shared<CutScenesSleepless>());
  StartInFirstScene();
  SceneLoaderBase::SwitchToScene("BoxingScene");
  RunUntilIdle();
  EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::Screen::NeverSleep);
  SceneLoaderBase::SwitchToScene("MapScene");
  RunUntilIdle();
  // The time-out has to come back outside the listed scene, or one visit would keep the screen on
  // from then on.
  EXPECT_EQ(Engine::Screen::SleepTimeout(), 60);
}

// Leaving MapScene leads to BoxingScene. The redirect, the interval and the refusal of direct
// switches come from SceneOfferBase.
class OwnSceneOffer final : public SceneOfferBase {
 public:
  int priority() const override { return 1; }
  const std::set<std::string>& ScenesList() const override {
    static const std::set<std::string> kScenes{"MapScene"};
    return kScenes;
  }
  std::optional<std::string> OfferScene() const override { return "BoxingScene"; }
};

TEST_F(SceneOffersTest, AnOwnSceneOfferRedirectsOncePerIntervalAndRefusesItsOwnTarget) {
  StartInFirstScene();
  auto offer = std::make_shared<OwnSceneOffer>();
  ASSERT_FALSE(offer->IsEmpty());
  SceneLoaderBase::AddOffer(offer);
  SceneLoaderBase::SwitchToScene("MapScene");
  RunUntilIdle();
  SceneLoaderBase::SwitchToScene("MainMenu");
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "BoxingScene");  // redirected on leaving the map
  // The suspended scene is MainMenu, the target that the redirect put aside.
  SceneLoaderBase::SwitchToScene(*SceneLoaderBase::GetSuspendedSceneName());
  RunUntilIdle();  // leaving the offer scene starts its interval
  EXPECT_EQ(harness.ActiveSceneName(), "MainMenu");
  SceneLoaderBase::SwitchToScene("MapScene");
  RunUntilIdle();
  SceneLoaderBase::SwitchToScene("MainMenu");
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "MainMenu");  // within 120 s of game time: not again
  // BoxingScene belongs to the offer, so a direct switch to it is refused with an error, even
  // while the interval is running.
  SceneLoaderBase::SwitchToScene("BoxingScene");
  RunUntilIdle();
  EXPECT_TRUE(harness.Log().Contains(LogType::Error,
                                     "SceneLoader ► You can't call transition to BoxingScene! You "
                                     "must configure offer handler in CustomSettings scripts."));
}

class BoxingRateMe final : public RataMeBaseOffer {
 public:
  const std::set<std::string>& ScenesList() const override {
    static const std::set<std::string> kScenes{"BoxingScene"};
    return kScenes;
  }
};

TEST_F(SceneOffersTest, TheRateMeOfferRedirectsOnAndroidAndTheCloseGoesOnToTheFirstTarget) {
  // The offer leads to this scene, so the harness must know it. It can stay empty because the
  // dialogue is played through the hook below.
  harness.AddScene("RateMeScene", [] {});
  EXPECT_TRUE(std::make_shared<BoxingRateMe>()->IsEmpty());  // desktop: no rating here
  harness.SetPlatform(Engine::RuntimePlatform::Android);
  auto offer = std::make_shared<BoxingRateMe>();
  SceneLoaderBase::AddOffer(offer);
  SceneLoaderBase::AddOffer(std::make_shared<NoMenuInterstitialOffer>());
  StartInFirstScene();
  SceneLoaderBase::SwitchToScene("BoxingScene");
  RunUntilIdle();
  SceneLoaderBase::SwitchToScene("MapScene");
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");  // no dialogue to show: no redirect

  std::function<void()> close_dialogue;
  RateMeHook::Current().IsValidEvaluation = [] { return true; };
  // Keeps the callback instead of showing anything, so the test decides when the dialogue closes.
  // It writes to a local variable by reference and may only run while this test does.
  RateMeHook::Current().ShowDialogue = [&](std::function<void()> closed) {
    close_dialogue = std::move(closed);
  };
  SceneLoaderBase::SwitchToScene("BoxingScene");
  RunUntilIdle();
  SceneLoaderBase::SwitchToScene("MapScene");
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "RateMeScene");
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "MapScene");
  // Filled only if the hook was called after the redirect. Calling an empty std::function would
  // throw.
  ASSERT_TRUE(close_dialogue);
  close_dialogue();
  RunUntilIdle();
  EXPECT_EQ(harness.ActiveSceneName(), "MapScene");
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "BoxingScene");  // never the offer scene
  // Only the second way out of BoxingScene counts, as the first had no dialogue to show.
  EXPECT_EQ(SceneLoaderBase::OfferCounts().at("BoxingRateMe").shown_no_ads, 1);
}

// Content that is done only after its routine has run for 30 frames, so `finished` tells whether a
// switch really waited for it.
class SlowContent final : public LoadableObject {
 public:
  SlowContent() : LoadableObject("slow") {}
  float progress() const override { return finished ? 1.0f : 0.0f; }
  bool finished = false;

 protected:
  std::shared_ptr<Engine::IRoutine> GetInstruction() override {
    return std::make_shared<Engine::Routine>(Wait(this));
  }

 private:
  // The coroutine holds a plain pointer, so the object must outlive it. The test's shared_ptr sees
  // to that.
  static Engine::Routine Wait(SlowContent* self) {
    for (int i = 0; i < 30; ++i) co_yield Engine::Wait::NextFrame();
    self->finished = true;
  }
};

TEST_F(SceneOffersTest, ContentNecessaryForAsceneHoldsOnlySwitchesIntoIt) {
  StartInFirstScene();
  auto content = std::make_shared<SlowContent>();
  // Also puts the content into the loader's offer list, without a call to AddOffer.
  content->SetNecessaryFor({"MapScene"});
  EXPECT_EQ(SceneLoaderBase::FindOffer<LoadableObject>(), content);
  SceneLoaderBase::SwitchToScene("BoxingScene");
  RunUntilIdle();
  EXPECT_FALSE(content->finished);  // a switch elsewhere does not wait
  SceneLoaderBase::SwitchToScene("MapScene");
  RunUntilIdle();
  EXPECT_TRUE(content->finished);
  EXPECT_FALSE(content->IsValid());  // done: it leaves the list at the next check
  // Finished content stays listed until another switch runs the check that drops it.
  SceneLoaderBase::SwitchToScene("BoxingScene");
  RunUntilIdle();
  EXPECT_FALSE(SceneLoaderBase::FindOffer<LoadableObject>());

  auto withdrawn = std::make_shared<SlowContent>();
  withdrawn->SetNecessaryFor({});
  // Takes the content out of the list at once, without waiting for a check, so the switch into
  // MapScene below never runs its routine.
  withdrawn->ClearNecessaryAll();
  EXPECT_FALSE(SceneLoaderBase::FindOffer<LoadableObject>());
  EXPECT_FALSE(withdrawn->dependent_scenes);
  SceneLoaderBase::SwitchToScene("MapScene");
  RunUntilIdle();
  EXPECT_FALSE(withdrawn->finished);
}

}  // namespace
}  // namespace TOLM::SceneManagement
