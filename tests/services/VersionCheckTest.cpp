/*
 * Tests the update check from reading a store page to offering the update. The first tests call
 * StoreVersion directly to find and compare version texts. The fixture tests set a clock, stored
 * prefs and fake store answers, run StartCheck as one start of the game, and look at the offers
 * and checked versions their handlers collected. The clock and the prefs carry over between starts
 * within a test, so the order of the steps matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/PrefsStore.h"
#include "engine/platform/Clock.h"
#include "services/CheckVersionModule.h"
#include "services/StoreVersion.h"
#include "tests/services/ServicesFixture.h"

namespace TOLM {
namespace {

using Engine::LogType;

// The store page around its version, as the store shows it.
std::string StorePage(const std::string& version_element) {
  return "<html><body><div class=\"hAyfc\"><div class=\"BgcNfc\">Updated</div>"
         "<span>May 2, 2024</span></div><div class=\"hAyfc\"><div class=\"BgcNfc\">Current "
         "Version</div><span class=\"htlgb\"><div class=\"IQ1z0d\"><span class=\"htlgb\">" +
         version_element + "</span></div></span></div></body></html>";
}
// Newer than the fixture's 1.2.3 by number, though it sorts before it as plain text, so a text
// comparison would fail the tests.
const std::string kGoodPage = StorePage("1.2.10");

TEST(StoreVersionTest, TheFirstElementAfterTheMarkerStartingWithADigit) {
  struct Case {
    const char* name;
    std::string page;
    std::optional<std::string> expected;
  };
  const std::string marker(StoreVersion::kMarker);
  // A marker at position 0 counts as not found, which is why the later cases put an x before it.
  // In the last case the 5 characters of "/div>", kSearchLength - 8 spaces and the 3 of "<i>"
  // place the digit exactly kSearchLength characters after the marker, out of reach.
  const std::vector<Case> cases = {
      {"good page", kGoodPage, "1.2.10"},
      {"changed page: no marker", "<div>Version</div><span>1.2.10</span>", std::nullopt},
      {"empty page", "", std::nullopt},
      {"marker at the very start", marker + "/div><span>1.2.10</span>", std::nullopt},
      {"text before the version", "x" + marker + "/div><b>Android</b><span>2.0</span>", "2.0"},
      {"no digit within reach", "x" + marker + "/div><span>Varies with device</span>",
       std::nullopt},
      {"junk starting with a digit", "x" + marker + "/div><span>3 stars</span>", std::nullopt},
      {"a single number", "x" + marker + "/div><span>7</span>", std::nullopt},
      {"cut off by the search length",
       "x" + marker + "/div>" + std::string(StoreVersion::kSearchLength - 8, ' ') + "<i>1.2.3</i>",
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StoreVersion::Find(c.page), c.expected);
  }
}

TEST(StoreVersionTest, VersionsCompareNumericallyWithMissingPartsLowest) {
  struct Case {
    const char* offered;
    const char* running;
    bool newer;
  };
  // A missing part ranks below zero, so 1.2.0 is newer than 1.2 but not the reverse. Parts compare
  // as numbers, so 10.0 beats 9.9.9.9. A text with five parts or with letters is no version, and
  // if either side is unreadable the answer is false.
  for (const Case& c :
       {Case{"1.2.10", "1.2.3", true}, Case{"1.2.0", "1.2", true}, Case{"1.2.9", "1.3", false},
        Case{"1.2.3", "1.2.3", false}, Case{"1.2", "1.2.0", false}, Case{"10.0", "9.9.9.9", true},
        Case{"1.2.3.4.5", "1.0", false}, Case{"1.x", "1.0", false}, Case{"2.0", "dev", false}}) {
    SCOPED_TRACE(std::string(c.offered) + " over " + c.running);
    EXPECT_EQ(StoreVersion::IsNewer(c.offered, c.running), c.newer);
  }
}

class VersionCheckTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    Engine::Clock::Set(*Engine::DateTime::ParseIso8601("2024-05-01T09:00:00.000+02:00"));
    // Both handlers record into the fixture: true in offers means the update is insisted on, false
    // that it is just asked for.
    CheckVersionModule::SetUpdateOffer([this](bool insist) { offers.push_back(insist); });
    CheckVersionModule::SubscribeVersionChecked(CheckVersionModule::VersionChecked::Handler(
        [this](std::string v) { checked.push_back(v); }));
  }
  // One start of the game: the check and what it shows.
  void StartCheck() {
    CheckVersionModule::StaticAwake();
    // Waits at most 120 frames for the download. When none was started the condition holds at once
    // and no frame is spent here.
    harness.RunUntil(
        [] { return CheckVersionModule::LastState() != CheckVersionModule::State::Downloading; },
        120);
    // Two more frames let the offer that follows the check reach its handler.
    harness.RunFrames(2);
  }
  void MoveClock(std::chrono::hours by) { Engine::Clock::Set(Engine::Clock::LocalNow() + by); }
  std::size_t Requests() { return harness.Http().RequestedUrls().size(); }

  std::vector<bool> offers;
  std::vector<std::string> checked;
};

TEST_F(VersionCheckTest, ANewerStoreVersionIsOfferedAtEveryStartAndInsistedOnAfter14Days) {
  // The full address is given here, so the request must carry the app's identifier and the English
  // page language.
  harness.Http().Respond("https://play.google.com/store/apps/details?id=com.tolm.flumo&hl=en", 200,
                         kGoodPage);
  StartCheck();
  EXPECT_EQ(Requests(), 1u);
  EXPECT_THAT(checked, testing::ElementsAre("1.2.10"));
  EXPECT_EQ(Engine::PrefsStore::GetString(CheckVersionModule::kVersionKey), "1.2.10");
  EXPECT_TRUE(Engine::PrefsStore::HasKey(CheckVersionModule::kFirstSeenKey));

  // Later the same day: no download, the stored update is still offered.
  MoveClock(std::chrono::hours(3));
  StartCheck();
  EXPECT_EQ(Requests(), 1u);
  // Day 14 still only asks; day 15 insists. A failed download changes nothing of that.
  MoveClock(std::chrono::hours(24 * 13));
  harness.Http().FailNetwork("https://play.google.com/", "Could not resolve host");
  StartCheck();
  MoveClock(std::chrono::hours(24 * 1 + 1));
  harness.Http().FailNetwork("https://play.google.com/", "Could not resolve host");
  StartCheck();
  // Four starts, four offers: the failed downloads fall back on the stored 1.2.10 and its first
  // sighting.
  EXPECT_THAT(offers, testing::ElementsAre(false, false, false, true));
  EXPECT_TRUE(harness.Log().Contains(LogType::Error,
                                     "Check version on market fail! Error:Could not resolve host"));
}

TEST_F(VersionCheckTest, AnOlderStoreVersionClearsTheStoredUpdate) {
  Engine::Application::SetVersion("1.3");
  Engine::PrefsStore::SetString(CheckVersionModule::kVersionKey, "1.2.5");
  Engine::PrefsStore::SetString(CheckVersionModule::kFirstSeenKey, "0");
  // The two answers are used in order, one per start. This one writes "version" in lower case,
  // which the marker does not match.
  harness.Http().Respond("https://play.google.com/", 200,
                         "<div>Current version</div><span>1.2.9</span>");
  harness.Http().Respond("https://play.google.com/", 200, StorePage("1.2.9"));
  StartCheck();
  // The first page changed its wording: nothing changes, and the stored version is not newer.
  EXPECT_EQ(CheckVersionModule::LastState(), CheckVersionModule::State::NoVersionOnPage);
  EXPECT_TRUE(Engine::PrefsStore::HasKey(CheckVersionModule::kVersionKey));
  // After 25 hours a new download is due; the three hours in the test above were too short for
  // one.
  MoveClock(std::chrono::hours(25));
  StartCheck();
  // Just the second start reports a version: a page without a readable one raises no event.
  EXPECT_THAT(checked, testing::ElementsAre("1.2.9"));
  // Both keys go together, since 1.2.9 is below the running 1.3 and there is no update left to
  // count days for.
  EXPECT_FALSE(Engine::PrefsStore::HasKey(CheckVersionModule::kVersionKey));
  EXPECT_FALSE(Engine::PrefsStore::HasKey(CheckVersionModule::kFirstSeenKey));
  EXPECT_TRUE(offers.empty());
}

TEST_F(VersionCheckTest, AnEmptyOrJunkPageNeverForcesAQuit) {
  for (const std::string& page : {std::string(), StorePage("Varies with device")}) {
    harness.Http().Respond("https://play.google.com/", 200, page);
    StartCheck();
    // Twenty days exceed the 14 days of grace, so a version wrongly stored from one page would be
    // insisted on at the next start.
    MoveClock(std::chrono::hours(24 * 20));
  }
  // A stored version text that is not a version offers nothing either.
  Engine::PrefsStore::SetString(CheckVersionModule::kVersionKey, "99 stars");
  Engine::PrefsStore::SetString(CheckVersionModule::kFirstSeenKey, "0");
  StartCheck();
  EXPECT_TRUE(offers.empty());
  EXPECT_FALSE(CheckVersionModule::IsAvailableUpdateApp());
  EXPECT_TRUE(harness.Log().Contains(
      LogType::Warning, "Check version: the store page shows no readable version; no update."));
}

TEST_F(VersionCheckTest, OtherPlatformsRunNoCheck) {
  harness.SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
  // On Android this stored version would be offered, so the empty offers below show that the
  // platform also stops the stored update.
  Engine::PrefsStore::SetString(CheckVersionModule::kVersionKey, "9.0");
  StartCheck();
  EXPECT_EQ(Requests(), 0u);
  EXPECT_TRUE(offers.empty());
}

TEST_F(VersionCheckTest, WithoutNetworkTheStoredUpdateIsStillOffered) {
  harness.SetReachability(Engine::NetworkReachability::NotReachable);
  Engine::PrefsStore::SetString(CheckVersionModule::kVersionKey, "2.0");
  StartCheck();
  EXPECT_EQ(Requests(), 0u);
  // No first sighting is stored here, and the offer stays a plain request.
  EXPECT_THAT(offers, testing::ElementsAre(false));
}

}  // namespace
}  // namespace TOLM
