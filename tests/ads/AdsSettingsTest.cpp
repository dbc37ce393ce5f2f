/*
 * Tests the ad settings record in three parts: merging a JSON document with the local asset,
 * reading options and application ids from the current record, and choosing between cache,
 * download and asset when loading. One helper builds the local record, which serves both as the
 * second half of each merge and as the asset of the load fixture. The clock, the HTTP answers and
 * the cache file are set by the tests, so a stale cache or a retry needs no real waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsSettings.h"
#include "engine/content/CacheFiles.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FakeRemoteConfig.h"
#include "foundation/Utils.h"
#include "tests/support/Harness.h"

namespace TOLM::ADS {
namespace {

using Core::AdsSettingsData;
using Engine::LogType;
using Mediation::MediationInfo;

MediationInfo Entry(std::string net, std::string label, std::string settings = "") {
  return MediationInfo(std::move(net), std::move(label), std::move(settings));
}

// Its gaps matter as much as its values. Interstitial is left unset, which the merge takes to mean
// that the game shows none, and the application ids and provider settings fill in what a document
// leaves empty.
AdsSettingsData Local() {
  AdsSettingsData local;
  local.providers = {Entry("AdMob", "Main", "local-args"), Entry("TOLMTarget", "House")};
  local.Banner = {0};
  local.Rewarded = {0, 1};
  local.admob_app_id = "local-admob";
  local.applovin_app_id = "local-applovin";
  local.ironsource_app_id = "local-ironsource";
  local.debugMode = false;
  local.interstitial_delay = 45;
  return local;
}

// The document goes into an empty record first and the local record is laid over it second.
// Starting from EmptyForOverwrite lets that second step fill the fields that the document did not
// define.
AdsSettingsData Merged(const std::string& json) {
  AdsSettingsData result = AdsSettingsData::EmptyForOverwrite();
  EXPECT_TRUE(AdsSettings::Overwrite(result, json, "test document"));
  AdsSettings::Overwrite(result, Local(), false);
  return result;
}

TEST(AdsSettingsMergeTest, TheDocumentWinsExceptWhereTheLocalAssetDecides) {
  Testing::Harness harness;
  const AdsSettingsData d = Merged(R"({
    "providers": [{"net": "AdMob", "label": "Main"}, {"net": "TOLMTarget", "label": "House"}],
    "Banner": [1, 0], "Interstitial": [0], "Rewarded": [1],
    "applovin_app_id": "remote-applovin", "ironsource_app_id": "",
    "debugMode": true, "banner_refresh": 60})");
  // These lists hold indices into providers, so 2 points at the third provider checked below.
  EXPECT_EQ(d.Banner, (std::vector<std::int32_t>{1, 0, 2}));  // the endless entry follows
  EXPECT_EQ(d.Interstitial, std::vector<std::int32_t>{});     // the game shows none locally
  EXPECT_EQ(d.Rewarded, (std::vector<std::int32_t>{1, 2}));
  ASSERT_EQ(d.providers.size(), 3u);
  EXPECT_EQ(d.providers[0].settings, "local-args");  // empty settings come from the asset
  EXPECT_EQ(d.providers[2].net, "TOLMTarget");
  EXPECT_EQ(d.providers[2].label, "Endless");
  EXPECT_EQ(d.admob_app_id, "local-admob");
  EXPECT_EQ(d.applovin_app_id, "remote-applovin");
  EXPECT_EQ(d.ironsource_app_id, "local-ironsource");
  // One of the fields where the local asset decides: the document's true is overruled.
  EXPECT_FALSE(d.debugMode);
  EXPECT_EQ(d.interstitial_delay, 45);  // undefined in the document
  EXPECT_EQ(d.banner_refresh, 60);
  EXPECT_EQ(d.children_tagged, 1);

  AdsSettingsData again = d;
  AdsSettings::AddTargetAdToEnd(again);
  EXPECT_EQ(again.providers.size(), 3u);  // appended once only
}

TEST(AdsSettingsMergeTest, AHostileDocumentSelectsNoUnknownCodeAndNoWildNumbers) {
  Testing::Harness harness;
  const AdsSettingsData d = Merged(R"({
    "providers": [{"net": "Evil.Plugin", "label": "x"}, {"net": "AdMob", "label": "Main"}],
    "Banner": [0, 1, 7, -3], "Rewarded": [1],
    "children_tagged": 9, "ask_consent": 200, "interstitial_delay": 1e9, "loadingMode": 77,
    "ratingFilter": 12, "request_salt": "stolen", "remote_url": "http://evil"})");
  EXPECT_TRUE(harness.Log().Contains(
      LogType::Warning, "test document: providers[0]: unknown network 'Evil.Plugin' ignored"));
  // Without a TOLMTarget entry in the document, no endless entry is appended either.
  ASSERT_EQ(d.providers.size(), 1u);
  EXPECT_EQ(d.providers[0].net, "AdMob");
  // Dropping the unknown network moves AdMob from index 1 to 0. Of [0, 1, 7, -3] the 0 goes with
  // its provider, 7 and -3 match no provider, and the remaining 1 becomes 0. Without the
  // renumbering the list would point past the end of providers.
  EXPECT_EQ(d.Banner, std::vector<std::int32_t>{0});  // renumbered, strays dropped
  EXPECT_EQ(d.Rewarded, std::vector<std::int32_t>{0});
  EXPECT_EQ(d.children_tagged, 1);
  EXPECT_EQ(d.ask_consent, Local().ask_consent);
  // A number out of range is discarded, not clamped: 1e9 gives way to the local 45 and not to some
  // upper limit.
  EXPECT_EQ(d.interstitial_delay, 45);
  EXPECT_EQ(d.loadingMode, Local().loadingMode);
  EXPECT_EQ(d.ratingFilter, Core::ContentRating::None);
  // A document must not redirect the next request or change how it is hashed, so neither field is
  // taken from it.
  EXPECT_EQ(d.request_salt, "");
  EXPECT_EQ(d.remote_url, "");

  AdsSettingsData broken = AdsSettingsData::EmptyForOverwrite();
  // Empty text, cut-off JSON, an array in place of an object, and an object without providers are
  // all refused.
  for (const char* text : {"", "{", "[1,2]", R"({"Banner": [0]})"})
    EXPECT_FALSE(AdsSettings::Overwrite(broken, text, "bad")) << text;
}

TEST(AdsSettingsTest, OptionsAndAppIdsReadTheCurrentRecord) {
  Testing::Harness harness;
  AdsSettings::SetAppIdForNetwork("IronSource", "iron");
  // An unknown network is ignored on writing and reads back as empty text.
  AdsSettings::SetAppIdForNetwork("Unknown", "nothing");
  EXPECT_EQ(AdsSettings::FindAppIDForNetwork("IronSource"), "iron");
  EXPECT_EQ(AdsSettings::FindAppIDForNetwork("TOLMTarget"), "flumo");
  EXPECT_EQ(AdsSettings::FindAppIDForNetwork("Unknown"), "");
  EXPECT_EQ(AdsSettings::FindAppIDForNetwork(""), "");
  // A delay that is too short is raised: 5 reads back as 10.
  AdsSettings::SetBannerRefreshDelay(5);
  EXPECT_EQ(AdsSettings::GetBannerRefreshDelay(), 10);

  auto& remote = Engine::RemoteConfig::InstallDefault();
  remote.Set("delay_ad_intertitial", std::int64_t{12});
  remote.Set("blacklist_ads", std::string("AdMob_1,,House"));
  remote.FireUpdated();
  // The empty item between the two commas is dropped.
  EXPECT_EQ(AdsSettings::Remote::networksBlacklist(),
            (std::vector<std::string>{"AdMob_1", "House"}));
  EXPECT_EQ(AdsSettings::GetInterstitialInterval(), 12);
  // Once the remote config defines the interval, a change from the game is refused with a warning
  // and 12 stays in force.
  AdsSettings::SetInterstitialInterval(3);
  EXPECT_EQ(AdsSettings::GetInterstitialInterval(), 12);
  EXPECT_TRUE(harness.Log().Contains(
      LogType::Warning,
      "Ads ► Interstitial Interval failed to change as defined by RemoteSettings."));
}

class AdsSettingsLoadTest : public ::testing::Test {
 protected:
  static constexpr const char* kServer = "https://ads.example";
  static constexpr const char* kRequest = "https://ads.example/Scr/cas.php";

  AdsSettingsLoadTest() {
    // Platform, language, identifier and salt all go into the request address, so they are fixed
    // here to let the tests compare it as whole text.
    harness.SetPlatform(Engine::RuntimePlatform::Android);
    harness.SetLanguage("French");
    Engine::Application::SetIdentifier("com.example.flumo");
    Engine::Clock::Set(Engine::DateTime::Local(1'700'000'000'000, 0));
    // The whole record is replaced first and patched afterwards; the other way round would wipe
    // the address and the salt.
    AdsSettings::settings() = Local();
    AdsSettings::settings().remote_url = kServer;
    AdsSettings::settings().request_salt = "0123456789abc";
    AdsSettings::settings().debugMode = true;
    harness.Start();
  }
  void Load() {
    AdsSettings::Load([this](const AdsSettingsData& data) { received.push_back(data); });
  }
  void Later(std::chrono::minutes minutes) {
    // Moves the wall clock, by which the age of the cache is judged. The retry delay is driven by
    // AdvanceRealtime instead.
    Engine::Clock::Set(Engine::Clock::LocalNow() + minutes);
  }
  void WriteCache(const std::string& text) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(Engine::CacheFiles::WriteText(AdsSettings::settings_local_cache_file_name, text));
    // The age is taken from this stamp and not from the file, so tests call the helper first and
    // move the clock afterwards.
    Utils::SetCurrentTimeToPref(AdsSettings::time_stamp_remote_update_prefs);
  }

  Testing::Harness harness;
  std::vector<AdsSettingsData> received;
  static constexpr const char* kDocument =
      R"({"providers": [{"net": "AdMob", "label": "Main"}], "Banner": [0], "Rewarded": [0],
          "interstitial_delay": 20})";
};

TEST_F(AdsSettingsLoadTest, TheRequestCarriesItsKeysInOrderAndItsLogLineNoHash) {
  const auto url = AdsSettings::BuildRemoteUrl("", Engine::RuntimePlatform::Android);
  ASSERT_TRUE(url) << url.Error();
  // The hash is the MD5 of the identifier, the platform number 0 and the salt, joined without
  // separators.
  const std::string hash = Utils::Md5Sum("com.example.flumo0" + std::string("0123456789abc"));
  EXPECT_EQ(*url, std::string(kRequest) + "?platform=0&bundle=com.example.flumo&hash=" + hash +
                      "&lang=French");
  EXPECT_EQ(AdsSettings::WithoutHash(*url),
            std::string(kRequest) + "?platform=0&bundle=com.example.flumo&lang=French");
  // Plain http is refused: no address is built at all.
  AdsSettings::settings().remote_url = "http://ads.example";
  EXPECT_FALSE(AdsSettings::BuildRemoteUrl("", Engine::RuntimePlatform::Android));
}

TEST_F(AdsSettingsLoadTest, AFreshCacheIsUsedAndAStaleOneDownloadsAgain) {
  WriteCache(kDocument);
  Later(std::chrono::minutes(30));
  Load();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].interstitial_delay, 20);
  EXPECT_EQ(AdsSettings::source(), AdsSettings::Source::Cache);
  EXPECT_TRUE(harness.Http().RequestedUrls().empty());

  // The clock now stands 120 minutes past the stamp, which is stale, while the 30 minutes above
  // still counted as fresh.
  Later(std::chrono::minutes(90));
  // The blanks around the document are deliberate: the cached copy checked below has to come out
  // trimmed. An empty provider list is still accepted as a document.
  harness.Http().Respond(kRequest, 200, R"(  {"providers": [], "interstitial_delay": 25} )");
  Load();
  // The response arrives over the following frames, so the second record is not there when Load
  // returns.
  harness.RunFrames(5);
  ASSERT_EQ(harness.Http().RequestedUrls().size(), 1u);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(AdsSettings::source(), AdsSettings::Source::Download);
  EXPECT_EQ(AdsSettings::GetInterstitialInterval(), 25);
  std::string cached;
  ASSERT_TRUE(Engine::CacheFiles::ReadText(AdsSettings::settings_local_cache_file_name, cached));
  EXPECT_EQ(cached, R"({"providers": [], "interstitial_delay": 25})");
  EXPECT_TRUE(harness.Log().Contains(LogType::Info,
                                     "Ads ► LoadRemote:" + std::string(kRequest) +
                                         "?platform=0&bundle=com.example.flumo&lang=French"));
}

TEST_F(AdsSettingsLoadTest, AFailedDownloadFallsBackAndRetriesFiveMinutesLater) {
  // The cache is stale and unreadable and the server answers 500, so only the asset is left.
  WriteCache("{ damaged");
  Later(std::chrono::minutes(90));
  harness.Http().Respond(kRequest, 500, "oops");
  Load();
  harness.RunFrames(5);
  ASSERT_EQ(received.size(), 1u);  // the asset, with the endless entry behind the house ads
  EXPECT_EQ(AdsSettings::source(), AdsSettings::Source::Asset);
  EXPECT_EQ(received[0].Rewarded, (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Error,
                                              "Ads ► AdsRemoteSettings load failed with error: "));
  EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Warning, "AdsRemoteOrder is damaged"));

  harness.Http().Respond(kRequest, 200, kDocument);
  // One second short of the five minutes, and the five frames add less than a tenth of a second.
  // The 2 seconds that follow pass the limit.
  harness.AdvanceRealtime(299);
  harness.RunFrames(5);
  EXPECT_EQ(received.size(), 1u);
  harness.AdvanceRealtime(2);
  harness.RunFrames(5);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[1].interstitial_delay, 20);
  // The failed request and one retry, with no further attempts in between.
  EXPECT_EQ(harness.Http().RequestedUrls().size(), 2u);
}

}  // namespace
}  // namespace TOLM::ADS
