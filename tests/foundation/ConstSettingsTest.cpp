/*
 * Pins how version text becomes a number and how an application alias becomes a store page or a
 * tagged campaign link, with the links depending on the platform the harness reports. A test sets
 * the platform, writes a JSON record into the harness data directory where it needs one, and calls
 * static functions. Records written in the middle of a test have to be picked up by the next call.
 * Bad input yields empty text or a default value instead of an exception, and several tests also
 * check the log entry that goes with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Application.h"
#include "foundation/ConstSettings.h"
#include "foundation/IdentifierIOS.h"
#include "tests/foundation/SettingsRecords.h"
#include "tests/support/Harness.h"

namespace TOLM {
namespace {

using Engine::LogType;
using Engine::RuntimePlatform;

constexpr const char* kAliasError = "ConstSettings: GetMarketURL( app_alias ) is empty";

class ConstSettingsTest : public ::testing::Test {
 protected:
  // The identifier is global engine state. It serves as the alias on Android and is what the iOS
  // identity record has to match, so it is set for each test, after the harness member has been
  // built.
  ConstSettingsTest() { Engine::Application::SetIdentifier("com.flumo.fitness"); }

  Testing::Harness harness;
  // Must stay below `harness`: members are built in declaration order, and this initialiser
  // already asks the harness for its data directory.
  SettingsRecords records{harness.DataDir()};
};

TEST_F(ConstSettingsTest, VersionNumberIsTheDigitsOfTheVersionText) {
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"2.10.5", 2105},
      {"1.2.3", 123},
      {"v1.0-rc2", 102},
      {"0.0", 0},
      {"", 1},
      {"beta", 1},
      {"4294967295", 4294967295u},
      {"4294967296", 1},
      {"12.345.678.901", 1},
  };
  for (const auto& [text, number] : cases)
    EXPECT_EQ(ConstSettings::GetVersionNumber(text), number) << '"' << text << '"';
  // Without an argument the application's own version is read, so "3.1" gives 31.
  Engine::Application::SetVersion("3.1");
  EXPECT_EQ(ConstSettings::GetVersionNumber(), 31u);
}

TEST_F(ConstSettingsTest, StorePageDependsOnThePlatform) {
  // The Windows editor and the Linux player share the Android page, while the macOS and Windows
  // players have none and get empty text.
  const std::pair<RuntimePlatform, const char*> cases[] = {
      {RuntimePlatform::Android, "market://details?id=com.flumo.fitness"},
      {RuntimePlatform::WindowsEditor, "market://details?id=com.flumo.fitness"},
      {RuntimePlatform::LinuxPlayer, "market://details?id=com.flumo.fitness"},
      {RuntimePlatform::IPhonePlayer, "https://apps.apple.com/app/idcom.flumo.fitness"},
      {RuntimePlatform::OSXPlayer, ""},
      {RuntimePlatform::WindowsPlayer, ""},
  };
  for (const auto& [platform, page] : cases) {
    harness.SetPlatform(platform);
    EXPECT_EQ(ConstSettings::GetMarketURL("com.flumo.fitness"), page)
        << Engine::RuntimePlatformName(platform);
  }
  // Empty text for a platform without a store is a normal answer. Unlike an alias that is too
  // short, it must leave no error behind.
  EXPECT_FALSE(harness.Log().ContainsSubstring(LogType::Error, "ConstSettings"));
}

TEST_F(ConstSettingsTest, StoreAddressesComeFromTheSettings) {
  // The alias is appended to the configured address with nothing in between, so the record's text
  // has to end exactly where the alias begins, here after "id=" or "id".
  records.Write("ProjectSettings", R"({"android_store_url": "https://store.test/app?id=",
                                       "app_store_page_url": "https://ios.test/id"})");
  harness.SetPlatform(RuntimePlatform::Android);
  EXPECT_EQ(ConstSettings::GetMarketURL("ab"), "https://store.test/app?id=ab");
  harness.SetPlatform(RuntimePlatform::IPhonePlayer);
  EXPECT_EQ(ConstSettings::GetMarketURL("42"), "https://ios.test/id42");
}

TEST_F(ConstSettingsTest, TooShortAnAliasLogsAndGivesNoLink) {
  harness.SetPlatform(RuntimePlatform::Android);
  // Lengths 0 and 1 are both refused, while the two-letter alias in the previous test is accepted,
  // so the shortest usable alias has two characters.
  for (const char* alias : {"", "x"}) {
    harness.Log().Clear();
    EXPECT_EQ(ConstSettings::GetMarketURL(alias), "");
    EXPECT_EQ(ConstSettings::GetUTMLink(alias, "OpenSelf", "m", "c", "b"), "");
    // Two errors stand for two calls, so the tagged link must not report the same bad alias a
    // second time. The log is cleared on each pass to keep the count per alias.
    EXPECT_EQ(harness.Log().Count(LogType::Error), 2u);
    EXPECT_TRUE(harness.Log().Contains(LogType::Error, kAliasError));
  }
}

TEST_F(ConstSettingsTest, AndroidTaggedLinkCarriesOneEscapedReferrer) {
  harness.SetPlatform(RuntimePlatform::Android);
  const std::string page = "market://details?id=com.flumo.fitness";
  struct Case {
    const char *source, *medium, *campaign, *tags;
  };
  // All tags travel as the value of a single referrer parameter, so "=" is escaped to %3D and "&"
  // to %26. Unescaped, the medium and the campaign would read as parameters of the store link
  // itself. Empty tags are left out, and without a source there is no referrer at all, even when
  // the other two are given.
  const Case cases[] = {
      {"OpenSelf", "", "", "&referrer=utm_source%3DOpenSelf"},
      {"s", "m", "", "&referrer=utm_source%3Ds%26utm_medium%3Dm"},
      {"s", "", "c", "&referrer=utm_source%3Ds%26utm_campaign%3Dc"},
      {"s", "m", "c", "&referrer=utm_source%3Ds%26utm_medium%3Dm%26utm_campaign%3Dc"},
      {"", "m", "c", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConstSettings::GetUTMLink("com.flumo.fitness", c.source, c.medium, c.campaign, "b"),
              page + c.tags)
        << c.source << "/" << c.medium << "/" << c.campaign;
}

TEST_F(ConstSettingsTest, IosTaggedLinkIsADynamicLinkOnTheMakersHost) {
  harness.SetPlatform(RuntimePlatform::IPhonePlayer);
  EXPECT_EQ(ConstSettings::GetUTMLink("123456", "OpenSelf", "tolm_referral", "", "com.flumo"),
            "https://tolm123456.links.example/?link=https://apps.apple.com/app/apple-store/"
            "id123456&ibi=com.flumo&isi=123456&utm_source=OpenSelf&utm_medium=tolm_referral&efr=1");
  // An empty bundle drops both `ibi` and `isi`, although the id still appears in the host and in
  // the inner link. The tags are not escaped here, since they are parameters of the outer link.
  EXPECT_EQ(ConstSettings::GetUTMLink("123456", "src", "", "camp", ""),
            "https://tolm123456.links.example/?link=https://apps.apple.com/app/apple-store/"
            "id123456&utm_source=src&utm_campaign=camp&efr=1");
  // A missing source again switches tagging off, and the result is the plain store page.
  EXPECT_EQ(ConstSettings::GetUTMLink("123456", "", "m", "c", "com.flumo"),
            "https://apps.apple.com/app/id123456");
}

TEST_F(ConstSettingsTest, OtherPlatformsGetThePlainStorePage) {
  harness.SetPlatform(RuntimePlatform::WindowsEditor);
  // The editor shares the Android page but not its tagging, so source, medium and campaign are
  // ignored.
  EXPECT_EQ(ConstSettings::GetUTMLink("com.flumo.fitness", "s", "m", "c", "b"),
            "market://details?id=com.flumo.fitness");
}

TEST_F(ConstSettingsTest, OwnLinkOnAndroidIsTaggedAsAReferral) {
  harness.SetPlatform(RuntimePlatform::Android);
  EXPECT_EQ(ConstSettings::GetApplicationAlias(), "com.flumo.fitness");
  // The function supplies the source and the medium itself and gives no campaign, so that tag is
  // absent.
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
            "market://details?id=com.flumo.fitness"
            "&referrer=utm_source%3DOpenSelf%26utm_medium%3Dtolm_referral");
}

TEST_F(ConstSettingsTest, IosAliasIsTheStoreIdOfTheMatchingIdentityRecord) {
  harness.SetPlatform(RuntimePlatform::IPhonePlayer);
  // The alias is read once before the record exists, so the check after the write also proves that
  // the empty answer was not kept.
  EXPECT_EQ(ConstSettings::GetApplicationAlias(), "") << "no record";
  records.Write("IdentifierIOS", R"({"bundle": "com.flumo.fitness", "id": "987654"})");
  EXPECT_EQ(IdentifierIOS::data().ToString(), "com.flumo.fitness:987654");
  EXPECT_EQ(ConstSettings::GetApplicationAlias(), "987654");
  // A platform passed explicitly wins over the current one: the harness still reports iOS here,
  // yet the bundle identifier comes back.
  EXPECT_EQ(ConstSettings::GetApplicationAlias(RuntimePlatform::Android), "com.flumo.fitness");
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
            "https://tolm987654.links.example/?link=https://apps.apple.com/app/apple-store/"
            "id987654&ibi=com.flumo.fitness&isi=987654&utm_source=OpenSelf"
            "&utm_medium=tolm_referral&efr=1");
}

TEST_F(ConstSettingsTest, IosAliasOfAnotherBundlesRecordIsEmptyAndTheLinkFails) {
  harness.SetPlatform(RuntimePlatform::IPhonePlayer);
  records.Write("IdentifierIOS", R"({"bundle": "com.other.game", "id": "987654"})");
  // The record names another bundle, so its id is ignored. The empty alias then fails the length
  // check in both link functions.
  EXPECT_EQ(ConstSettings::GetApplicationAlias(), "");
  EXPECT_EQ(ConstSettings::GetMarketURL(ConstSettings::GetApplicationAlias()), "");
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
  EXPECT_TRUE(harness.Log().Contains(LogType::Error, kAliasError));
}

TEST_F(ConstSettingsTest, AnUnreadableIdentityRecordIsLoggedAndEmpty) {
  // The first text is broken JSON, and the second is valid JSON but an array instead of an object.
  // Both leave bundle and id empty, so only the separating colon is printed.
  for (const char* text : {"{not json", "[1, 2]"}) {
    records.Write("IdentifierIOS", text);
    harness.Log().Clear();
    EXPECT_EQ(IdentifierIOS::data().ToString(), ":") << text;
    EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Exception, "IdentifierIOS ")) << text;
  }
  harness.Log().Clear();
  // A wrong type costs only the member concerned: the id is still read, and the log gets a warning
  // where an unreadable record gives an exception entry.
  records.Write("IdentifierIOS", R"({"bundle": 5, "id": "987654"})");
  EXPECT_EQ(IdentifierIOS::data().ToString(), ":987654") << "a wrong member keeps its default";
  EXPECT_TRUE(harness.Log().Contains(
      LogType::Warning, "IdentifierIOS: bundle: is number, not a string; default kept"));
}

}  // namespace
}  // namespace TOLM
