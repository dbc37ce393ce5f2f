/*
 * Fetches pages over HTTPS from a loopback server with a self-signed certificate, and checks which
 * certificates and which redirects the curl transport accepts. Two servers run side by side, one
 * secure and one plain, so a redirect can try to cross from one scheme to the other. Each fetch
 * installs a new transport with its own settings and pumps frames until the request is done. The
 * certificate must be written to disk and both servers started before the first fetch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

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
    AddRedirects();
    ASSERT_TRUE(server_.Start());
    ASSERT_TRUE(plain_.Start());
  }

  // The handlers that point at the other server build its address when a request comes in, not
  // here, because neither server has a port until it has started.
  void AddRedirects() {
    httplib::Server& secure = server_.Routes();
    secure.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/secret"); });
    secure.Get("/loop", [](const auto&, auto& response) { response.set_redirect("/loop"); });
    secure.Get("/to-plain",
               [this](const auto&, auto& response) { response.set_redirect(plain_.Url("/open")); });
    httplib::Server& plain = plain_.Routes();
    plain.Get("/open", [this](const auto&, auto& response) {
      ++plain_hits_;
      response.set_content("open", "text/plain");
    });
    plain.Get("/to-secure", [this](const auto&, auto& response) {
      response.set_redirect(server_.Url("/secret"));
    });
  }
  void TearDown() override {
    Http::SetTransport(nullptr);
    std::remove(ca_path_.c_str());
  }

  // An empty bundle path trusts the system's store only.
  std::shared_ptr<HttpRequest> Fetch(std::string ca_bundle_path, const std::string& url) {
    // Settings belong to one transport, so each call makes a new one. With at most 3 redirects,
    // "/loop", which points at itself, runs out of them and ends in an error.
    CurlTransport::Settings settings;
    settings.ca_bundle_path = std::move(ca_bundle_path);
    settings.limits.max_redirects = 3;
    Http::SetTransport(std::make_shared<CurlTransport>(std::move(settings)));
    auto request = Http::Get(url);
    EXPECT_TRUE(PumpFramesUntil([&] { return request->IsDone(); }));
    return request;
  }
  std::shared_ptr<HttpRequest> FetchSecret(std::string ca_bundle_path) {
    return Fetch(std::move(ca_bundle_path), server_.Url("/secret"));
  }

  SelfSignedCertificate certificate_;
  // Per process: test cases may run in parallel processes.
  std::string ca_path_ =
      ::testing::TempDir() + "flumo_loopback_ca_" + std::to_string(::getpid()) + ".pem";
  // Declared before the servers so their handler threads end before it dies.
  std::atomic<int> plain_hits_ = 0;
  // Built from the certificate and key, so it has to stay declared after certificate_.
  LoopbackServer server_{
      std::make_unique<httplib::SSLServer>(certificate_.Certificate(), certificate_.Key()),
      "https"};
  LoopbackServer plain_;
};

TEST_F(CurlHttpsTest, UntrustedCertificateIsRefused) {
  // With no bundle the self-signed certificate has nothing to vouch for it, so the connection
  // fails before the secret is sent and the text stays empty.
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

// An empty error marks a redirect that should be followed; otherwise the request must end as a
// network error with exactly this message.
struct RedirectCase {
  std::string from;
  std::string text;
  std::string error;
};

TEST_F(CurlHttpsTest, RedirectsKeepTheSchemeOfTheFirstRequest) {
  // Built inside the test because the addresses hold ports that exist only after SetUp. The first
  // case stays on HTTPS and succeeds; the next two change scheme, one in each direction, and both
  // must be refused, even the step from plain to secure.
  const std::vector<RedirectCase> cases = {
      {server_.Url("/moved"), "hidden", ""},
      {server_.Url("/to-plain"), "",
       HttpLimits::RedirectRefused(server_.Url("/to-plain"), plain_.Url("/open"))},
      {plain_.Url("/to-secure"), "",
       HttpLimits::RedirectRefused(plain_.Url("/to-secure"), server_.Url("/secret"))},
      {server_.Url("/loop"), "", std::string(HttpLimits::kTooManyRedirects)},
  };
  for (const RedirectCase& c : cases) {
    SCOPED_TRACE(c.from);
    auto request = Fetch(ca_path_, c.from);
    EXPECT_EQ(request->IsNetworkError(), !c.error.empty());
    EXPECT_EQ(request->Error(), c.error);
    EXPECT_EQ(request->Text(), c.text);
  }
  // The refused address is never asked.
  EXPECT_EQ(plain_hits_, 0);
}

}  // namespace
}  // namespace Engine
