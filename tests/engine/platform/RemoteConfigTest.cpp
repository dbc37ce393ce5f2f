/*
 * Feeds values into the fake remote config and reads them through the RemoteConfig interface.
 * Covers which stored kinds each typed getter accepts before it returns the caller's fallback, and
 * how update listeners behave when the list changes during a notification.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FakeRemoteConfig.h"

namespace Engine {
namespace {

TEST(RemoteConfigTest, TypedGettersFallBackForMissingKeysAndOtherKinds) {
  FakeRemoteConfig& fake = FakeRemoteConfig::InstallDefault();
  fake.Set("use_ad_banner", false);
  fake.Set("delay", 45);
  fake.Set("ratio", 2.75);
  fake.Set("blacklist", "a,b");
  const RemoteConfig& config = RemoteConfig::Current();

  EXPECT_TRUE(config.HasKey("delay"));
  EXPECT_FALSE(config.HasKey("missing"));
  EXPECT_FALSE(config.GetBool("use_ad_banner", true));
  // A number is not taken as true: 45 is another kind, so the fallback comes back.
  EXPECT_FALSE(config.GetBool("delay", false));
  EXPECT_TRUE(config.GetBool("missing", true));
  EXPECT_EQ(config.GetInt("delay", -1), 45);
  EXPECT_EQ(config.GetLong("delay", -1), 45);
  EXPECT_FLOAT_EQ(config.GetFloat("delay", -1), 45.0f);
  // The fraction is dropped: 2.75 reads as 2, not 3.
  EXPECT_EQ(config.GetInt("ratio", -1), 2);
  EXPECT_FLOAT_EQ(config.GetFloat("ratio", -1), 2.75f);
  EXPECT_EQ(config.GetInt("blacklist", -1), -1);
  EXPECT_EQ(config.GetInt("missing", -1), -1);
  EXPECT_EQ(config.GetString("blacklist", "none"), "a,b");
  EXPECT_EQ(config.GetString("delay", "none"), "none");
  EXPECT_EQ(config.GetString("missing", "none"), "none");
}

TEST(RemoteConfigTest, UpdatedListenersReadTheNewValues) {
  FakeRemoteConfig& fake = FakeRemoteConfig::InstallDefault();
  RemoteConfig& config = RemoteConfig::Current();
  std::vector<std::string> heard;
  int late = 0;
  const int removed = config.AddUpdatedListener([&] { heard.push_back("removed"); });
  // Declared before the listener is added, because the lambda reads its own id through the
  // reference when it runs.
  int self = 0;
  self = config.AddUpdatedListener([&] {
    heard.push_back("once " + std::to_string(config.GetInt("delay", -1)));
    config.RemoveUpdatedListener(self);
    config.AddUpdatedListener([&] { ++late; });
  });
  config.AddUpdatedListener([&] { heard.push_back("always"); });
  config.RemoveUpdatedListener(removed);

  fake.Set("delay", 30);
  // The first firing runs "once 30", which removes itself and adds the late listener, and still
  // reaches "always". The late listener waits for the second firing, so it counts 1. Set alone
  // notifies nobody.
  fake.FireUpdated();
  fake.FireUpdated();

  EXPECT_EQ(heard, (std::vector<std::string>{"once 30", "always", "always"}));
  EXPECT_EQ(late, 1);
}

}  // namespace
}  // namespace Engine
