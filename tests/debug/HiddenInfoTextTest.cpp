/*
 * Checks the rich-text lines that the hidden window shows about advertisement networks and the
 * rate-me offer. StatusLine() turns a status object, a position and a name into one coloured line;
 * RateMe() makes an offer through a replaceable static maker and describes it. Fakes stand in for
 * both, so the expected texts can be written out in full. The last test covers the header above a
 * network list.
 */
#include "debug/HiddenInfoText.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "ads/mediation/IAdStatus.h"
#include "scenes/RataMeBaseOffer.h"
#include "tests/support/Harness.h"

namespace {

using TOLM::HiddenInfoText;
using TOLM::ADS::Mediation::AdStatus;

// Identity, network and mediation info are fixed; only state, readiness and error vary, which are
// the parts that change the line's colour and ending.
class FakeStatus final : public TOLM::ADS::Mediation::IAdStatus {
 public:
  FakeStatus(AdStatus state, bool ready, std::string error)
      : state_(state), ready_(ready), error_(std::move(error)) {}
  TOLM::ADS::Core::AdType GetAdType() const override {
    return TOLM::ADS::Core::AdType::Interstitial;
  }
  AdStatus status() const override { return state_; }
  std::string GetIdentifier() const override { return "Dummy_Dummy"; }
  std::string GetNetwork() const override { return "Dummy"; }
  std::string GetMediationInfo() const override { return "v1"; }
  std::string GetError() const override { return error_; }
  bool IsReady() override { return ready_; }
  void ToggleIgnoreMode() override {}
  std::string GetLoadingMode() const override { return "Default"; }

 private:
  AdStatus state_;
  bool ready_;
  std::string error_;
};

TEST(HiddenInfoTextTest, NetworkLinesColourTheStateAndFlattenTheError) {
  struct Case {
    const char* name;
    AdStatus state;
    bool ready;
    const char* error;
    const char* line;
  };
  // The position is zero-based and shown from one, so 1 gives "2.". A ready, idle network is green
  // and shows no state name; FirstStart is grey even though it is ready; the two that are not
  // ready are red. The error appears in brackets only when there is one, and "\r\n" becomes two
  // spaces, one for each character.
  const Case cases[] = {
      {"ready and idle", AdStatus::Idle, true, "", "<color=#008000ff>2. Dummy_Dummy</color>(v1)"},
      {"loading", AdStatus::Loading, false, "",
       "<color=#ff0000ff>2. Dummy_Dummy</color>:Loading(v1)"},
      {"waiting states are grey", AdStatus::FirstStart, true, "",
       "<color=#646464ff>2. Dummy_Dummy</color>:FirstStart(v1)"},
      {"an error on one line", AdStatus::Error, false, "no fill\r\nretry",
       "<color=#ff0000ff>2. Dummy_Dummy</color>:Error(v1)[no fill  retry]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeStatus status(c.state, c.ready, c.error);
    EXPECT_EQ(HiddenInfoText::StatusLine(&status, 1, "Dummy_Dummy"), c.line);
  }
  // Without a status there is no identifier to ask for, so the name passed in is shown, with
  // Pending as its state and no mediation info.
  EXPECT_EQ(HiddenInfoText::StatusLine(nullptr, 0, "House"),
            "<color=#646464ff>1. House</color>:Pending");
}

class TwoScenesRateMe final : public TOLM::SceneManagement::RataMeBaseOffer {
 public:
  const std::set<std::string>& ScenesList() const override { return scenes_; }

 private:
  // A set is ordered, so the scenes are listed alphabetically whatever the order here.
  std::set<std::string> scenes_{"BoxingScene", "RunningScene"};
};

// The rate-me line tells the game's offer as it would run: off, after which scenes, or a
// failure to make it, which is logged.
TEST(HiddenInfoTextTest, TheRateMeLineDescribesTheGamesOffer) {
  Testing::Harness harness;
  harness.AddScene("Start", [] {});
  harness.AddScene(TOLM::SceneManagement::RataMeBaseOffer::kScene, [] {});
  harness.Start();
  auto& maker = HiddenInfoText::rateMeOfferClass;
  // The maker is static and `maker` refers to it directly, so the original is kept and put back at
  // the end for the tests that follow.
  const auto kept = maker;
  maker = [] { return std::make_shared<TwoScenesRateMe>(); };
  EXPECT_EQ(HiddenInfoText::RateMe(), "\nRate Me is <b>disabled!</b>") << "off on the desktop";
  harness.SetPlatform(Engine::RuntimePlatform::Android);
  // The same offer is now described as active, since the platform is asked at each call.
  // TwoScenesRateMe sets no interval, so the 120 comes from its base class.
  EXPECT_EQ(
      HiddenInfoText::RateMe(),
      "\nRate Me after: <b>BoxingScene RunningScene </b>scenes. With interval: <b>120</b> sec");
  // An empty maker cannot make an offer. RateMe() turns that into a text and a single logged
  // exception instead of letting it reach the window.
  maker = nullptr;
  EXPECT_EQ(HiddenInfoText::RateMe(), "\nRate Me is <b>not defined!</b>");
  EXPECT_EQ(harness.Log().Count(Engine::LogType::Exception), 1u);
  maker = kept;
}

TEST(HiddenInfoTextTest, TheTypeHeaderNamesTheListedType) {
  // None stands for no list being open, so it has a header of its own.
  EXPECT_EQ(HiddenInfoText::TypeHeader(TOLM::ADS::Core::AdType::None), "Empty Mediation");
  EXPECT_EQ(HiddenInfoText::TypeHeader(TOLM::ADS::Core::AdType::Rewarded), "Rewarded Ad");
}

}  // namespace
