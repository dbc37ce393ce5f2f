#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/backend/curl/CurlTransport.h"
#include "engine/net/Http.h"
#include "tests/engine/backend/curl/LoopbackServer.h"
#include "tests/engine/backend/curl/PumpFrames.h"
#include "tests/engine/backend/curl/SelfSignedCertificate.h"

namespace Engine {
namespace {

class CurlHttpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(certificate_.IsValid());
    ASSERT_TRUE(certificate_.WritePem(ca_path_));
    server_.Routes().Get("/secret", [](const auto&, auto& response) {
      response.set_content("hidden", "text/plain");
    });
    ASSERT_TRUE(server_.Start());
  }
  void TearDown() override {
    Http::SetTransport(nullptr);
    std::remove(ca_path_.c_str());
  }

  // An empty bundle path trusts the system's store only.
  std::shared_ptr<HttpRequest> FetchSecret(std::string ca_bundle_path) {
    CurlTransport::Settings settings;
    settings.ca_bundle_path = std::move(ca_bundle_path);
    Http::SetTransport(std::make_shared<CurlTransport>(std::move(settings)));
    auto request = Http::Get(server_.Url("/secret"));
    EXPECT_TRUE(PumpFramesUntil([&] { return request->IsDone(); }));
    return request;
  }

  SelfSignedCertificate certificate_;
  // Per process: test cases may run in parallel processes.
  std::string ca_path_ =
      ::testing::TempDir() + "flumo_loopback_ca_" + std::to_string(::getpid()) + ".pem";
  LoopbackServer server_{
      std::make_unique<httplib::SSLServer>(certificate_.Certificate(), certificate_.Key()),
      "https"};
};

TEST_F(CurlHttpsTest, UntrustedCertificateIsRefused) {
  auto request = FetchSecret("");
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_THAT(request->Error(), ::testing::HasSubstr("certificate"));
  EXPECT_TRUE(request->Text().empty());
}

TEST_F(CurlHttpsTest, TrustedCertificateIsAccepted) {
  auto request = FetchSecret(ca_path_);
  EXPECT_FALSE(request->HasError()) << request->Error();
  EXPECT_EQ(request->StatusCode(), 200);
  EXPECT_EQ(request->Text(), "hidden");
}

}  // namespace
}  // namespace Engine
