/*
 * Runs text-table loads against a loopback HTTPS server and checks whether each table came from
 * the network or the cache. The fixture makes the curl transport trust the server's self-signed
 * certificate through a temporary PEM file, and the route handler counts requests so that a test
 * can tell whether the server was asked at all. Load steps frames until the loader is done and
 * hands back what its callback received.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "engine/backend/curl/CurlTransport.h"
#include "engine/content/CacheFiles.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "localization/LoadableLangText.h"
#include "tests/engine/backend/curl/LoopbackServer.h"
#include "tests/engine/backend/curl/SelfSignedCertificate.h"
#include "tests/support/Harness.h"

namespace TOLM::Localization {
namespace {

class TextTableDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(certificate_.IsValid());
    ASSERT_TRUE(certificate_.WritePem(ca_path_));
    // The path is the tests' prefix "/texts/Text" followed by the lower-case language name and
    // ".json"; a loader that built another name would miss this route and leave the counter at 0.
    server_.Routes().Get("/texts/Textrussian.json",
                         [this](const httplib::Request&, httplib::Response& response) {
                           ++hits_;
                           response.set_content(body_, "application/json");
                         });
    ASSERT_TRUE(server_.Start());
    Engine::CurlTransport::Settings settings;
    settings.ca_bundle_path = ca_path_;
    Engine::Http::SetTransport(std::make_shared<Engine::CurlTransport>(std::move(settings)));
    Engine::Application::SetVersion("5");
    harness.AddScene("First", [] {});
    harness.Start();
  }
  void TearDown() override {
    // The transport is process-wide, so it is dropped here and does not carry over into later
    // tests.
    Engine::Http::SetTransport(nullptr);
    std::remove(ca_path_.c_str());
  }

  // Loads the Russian table from `prefix` at the pace of the network.
  std::optional<LocalizationText> Load(const std::string& prefix) {
    std::optional<LocalizationText> got;
    auto loader = std::make_shared<LoadableLangText>(
        PathInfo{.prefix = prefix, .postfix = ""}, TextFormat::JsonSingleRoot,
        [&](std::optional<LocalizationText> table, bool, Language) { got = std::move(table); },
        Language::Russian);
    loader->LoadAsync();
    // The download runs in real time, not in harness frames, so a wall clock bounds the loop and a
    // stuck loader fails instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!loader->isDone() && std::chrono::steady_clock::now() < deadline) {
      harness.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(loader->isDone());
    return got;
  }

  Engine::SelfSignedCertificate certificate_;
  // The process id keeps test processes that run side by side from overwriting each other's file.
  std::string ca_path_ =
      ::testing::TempDir() + "flumo_texts_ca_" + std::to_string(::getpid()) + ".pem";
  std::atomic<int> hits_ = 0;
  std::string body_ = R"({"data": [{"key": "pause.title", "text": "Пауза"}]})";
  // Declared after the certificate, the counter and the body, so it is built from a finished
  // certificate and destroyed before anything its handler uses.
  Engine::LoopbackServer server_{
      std::make_unique<httplib::SSLServer>(certificate_.Certificate(), certificate_.Key()),
      "https"};
  Testing::Harness harness;
};

TEST_F(TextTableDownloadTest, DownloadedOnceOverHttpsThenReadFromTheCache) {
  const std::string prefix = server_.Url("/texts/Text");
  std::optional<LocalizationText> first = Load(prefix);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->source, TextSource::download);
  EXPECT_EQ(first->Get("pause.title", ""), "Пауза");
  EXPECT_EQ(hits_, 1);

  // The served body is now unparsable, so a second request would show up both in the counter and
  // in the table.
  body_ = "{not a table";
  std::optional<LocalizationText> second = Load(prefix);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->source, TextSource::cache);
  EXPECT_EQ(second->Get("pause.title", ""), "Пауза");
  EXPECT_EQ(hits_, 1) << "a cached table does not go to the network";
}

TEST_F(TextTableDownloadTest, APlainHttpAddressIsNeverAsked) {
  std::string prefix = server_.Url("/texts/Text");
  // Replaces the five characters of "https" only; host and port stay, so a request would still go
  // to the running server's port.
  prefix.replace(0, 5, "http");
  EXPECT_FALSE(Load(prefix));
  EXPECT_EQ(hits_, 0);
}

}  // namespace
}  // namespace TOLM::Localization
