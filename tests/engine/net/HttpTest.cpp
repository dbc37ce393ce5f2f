/*
 * Checks Http while no transport is installed: Get then returns a request that has already failed,
 * and logs a warning.
 */
#include "engine/net/Http.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/log/LogCapture.h"
#include "engine/net/FakeHttpTransport.h"

namespace Engine {
namespace {

// The failed request still carries its URL and timeout, and Update must cope with having no
// transport to drive.
void ExpectFailsForWantOfTransport(const LogCapture& log) {
  auto request = Http::Get("https://a.test/page", 2.0);
  EXPECT_EQ(request->Url(), "https://a.test/page");
  EXPECT_DOUBLE_EQ(request->TimeoutSeconds(), 2.0);
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_EQ(request->Error(), "No HTTP transport installed");
  EXPECT_TRUE(log.Contains(LogType::Warning,
                           "HTTP GET https://a.test/page failed: no HTTP transport installed"));
  Http::Update();
}

TEST(HttpTest, WithoutTransportEveryRequestFailsAtOnce) {
  LogCapture log;
  Http::SetTransport(nullptr);
  ExpectFailsForWantOfTransport(log);
}

TEST(HttpTest, ResettingTheTransportRestoresTheFailingOne) {
  LogCapture log;
  auto fake = std::make_shared<FakeHttpTransport>();
  Http::SetTransport(fake);
  auto request = Http::Get("https://a.test/page", 2.0);
  EXPECT_FALSE(request->IsDone());
  EXPECT_DOUBLE_EQ(request->TimeoutSeconds(), 2.0);
  Http::SetTransport(nullptr);
  ExpectFailsForWantOfTransport(log);
  // Only the request made while the fake was installed reached it; the one made after the reset
  // did not.
  EXPECT_EQ(fake->RequestedUrls().size(), 1u);
}

}  // namespace
}  // namespace Engine
