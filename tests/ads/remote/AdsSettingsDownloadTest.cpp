/*
 * Fetches ad settings over HTTPS from a loopback server and checks how they are merged with the
 * local ones, cached and fetched again. SetUp points the shared AdsSettings at that server, hands
 * its self-signed certificate to the transport as the CA file and sets the engine clock. The test
 * asks with Load, then runs frames in LoadUntil until the callback has filled received. The
 * server's hit count and AdsSettings::source() together tell a download from a cached answer.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdsSettings.h"
#include "engine/backend/curl/CurlTransport.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "tests/engine/backend/curl/LoopbackServer.h"
#include "tests/engine/backend/curl/SelfSignedCertificate.h"
#include "tests/support/Harness.h"

namespace TOLM::ADS {
namespace {

class AdsSettingsDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(certificate_.IsValid());
    ASSERT_TRUE(certificate_.WritePem(ca_path_));
    // The handler runs on a server thread, so it only notes what it saw in atomics and leaves the
    // checks to the test body. Each request overwrites query_ok_, and the hash is judged by its
    // length of 32, not by its value.
    server_.Routes().Get("/Scr/cas.php", [this](const httplib::Request& request, auto& response) {
      ++hits_;
      query_ok_ = request.has_param("platform") && request.get_param_value("platform") == "0" &&
                  request.has_param("hash") && request.get_param_value("hash").size() == 32 &&
                  request.get_param_value("bundle") == "com.example.flumo";
      response.set_content(
          R"({"providers": [{"net": "AdMob", "label": "Main"}, {"net": "Nope", "label": "x"}],
              "Banner": [0], "Interstitial": [0], "interstitial_delay": 40})",
          "application/json");
    });
    ASSERT_TRUE(server_.Start());
    Engine::CurlTransport::Settings settings;
    settings.ca_bundle_path = ca_path_;
    Engine::Http::SetTransport(std::make_shared<Engine::CurlTransport>(std::move(settings)));

    harness.SetPlatform(Engine::RuntimePlatform::Android);
    Engine::Application::SetIdentifier("com.example.flumo");
    Engine::Clock::Set(Engine::DateTime::Local(1'700'000'000'000, 0));
    Core::AdsSettingsData& local = AdsSettings::settings();
    local.providers = {Mediation::MediationInfo("AdMob", "Main", "from-asset")};
    local.Banner = {0};
    // Empty here while the server sends [0], so the test can tell whether a download may switch
    // interstitials on.
    local.Interstitial.clear();
    local.remote_url = server_.Url("");
    local.request_salt = "0123456789abc";
    harness.Start();
  }
  void TearDown() override {
    Engine::Http::SetTransport(nullptr);
    std::remove(ca_path_.c_str());
  }
  // Frames at the pace of the network, until `count` settings arrived.
  bool LoadUntil(std::size_t count) {
    // Measured on steady_clock because the engine clock is set by hand here. The count is a
    // running total, as received is not cleared between loads.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (received.size() < count && std::chrono::steady_clock::now() < deadline) {
      harness.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return received.size() >= count;
  }
  void Load() {
    AdsSettings::Load([this](const Core::AdsSettingsData& data) { received.push_back(data); });
  }

  Engine::SelfSignedCertificate certificate_;
  std::string ca_path_ =
      ::testing::TempDir() + "flumo_ads_ca_" + std::to_string(::getpid()) + ".pem";
  std::atomic<int> hits_ = 0;
  std::atomic<bool> query_ok_ = false;
  // Must stay below certificate_: members are built in declaration order, and this one reads the
  // certificate and key.
  Engine::LoopbackServer server_{
      std::make_unique<httplib::SSLServer>(certificate_.Certificate(), certificate_.Key()),
      "https"};
  Testing::Harness harness;
  std::vector<Core::AdsSettingsData> received;
};

TEST_F(AdsSettingsDownloadTest, TheDocumentIsMergedCachedForAnHourAndFetchedAgainAfter) {
  Load();
  ASSERT_TRUE(LoadUntil(1));
  EXPECT_EQ(hits_, 1);
  EXPECT_TRUE(query_ok_);
  EXPECT_EQ(AdsSettings::source(), AdsSettings::Source::Download);
  // Points into received, where the push_back of a later Load may move the elements, so merged
  // must not be read after the next Load.
  const Core::AdsSettingsData& merged = received[0];
  ASSERT_EQ(merged.providers.size(), 1u);  // the unknown network is not followed
  EXPECT_EQ(merged.providers[0].settings, "from-asset");
  EXPECT_EQ(merged.Interstitial, std::vector<std::int32_t>{});  // off in the asset: stays off
  EXPECT_EQ(merged.interstitial_delay, 40);
  harness.RunFrames(2);  // the cache is written at the next frame

  Engine::Clock::Set(Engine::Clock::LocalNow() + std::chrono::minutes(59));
  Load();
  ASSERT_TRUE(LoadUntil(2));
  EXPECT_EQ(hits_, 1);
  EXPECT_EQ(AdsSettings::source(), AdsSettings::Source::Cache);

  // The two moves add up to 59 + 2 = 61 minutes, just past the hour, so a second hit is due.
  Engine::Clock::Set(Engine::Clock::LocalNow() + std::chrono::minutes(2));
  Load();
  ASSERT_TRUE(LoadUntil(3));
  EXPECT_EQ(hits_, 2);
}

}  // namespace
}  // namespace TOLM::ADS
