#include "engine/backend/web/FetchTransport.h"

#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"

// The page serves its routes under /fetch-test/ (tests/web/browser.test.mjs): small, missing
// (404), big (64 KiB), slow (answers after 400 ms), hang (never answers), drop (closes the
// connection) and echo (answers with the method, content type and body it got).
namespace Engine {
namespace {

std::string Route(const std::string& name) {
  char* origin = emscripten_run_script_string("location.origin");
  return std::string(origin) + "/fetch-test/" + name;
}

// Runs frames, letting the browser work between them, until `done` or the time is up.
bool RunFrames(FetchTransport& transport, const std::function<bool()>& done, double ms) {
  const double end = emscripten_get_now() + ms;
  while (!done()) {
    if (emscripten_get_now() > end) return false;
    emscripten_sleep(5);
    transport.Update();
  }
  return true;
}

std::shared_ptr<HttpRequest> Fetched(FetchTransport& transport, const std::string& url,
                                     double timeout_seconds = 0) {
  auto request = std::make_shared<HttpRequest>(url, timeout_seconds);
  transport.Start(request);
  RunFrames(
      transport, [&] { return request->IsDone(); }, 10000);
  return request;
}

TEST(FetchTransportTest, AnswersCarryStatusBodyAndErrorKind) {
  FetchTransport transport;
  auto small = Fetched(transport, Route("small"));
  ASSERT_TRUE(small->IsDone());
  EXPECT_FALSE(small->HasError()) << small->Error();
  EXPECT_EQ(small->StatusCode(), 200);
  EXPECT_EQ(small->Text(), "a small file");
  EXPECT_EQ(small->Progress(), 1.0f);

  auto missing = Fetched(transport, Route("missing"));
  ASSERT_TRUE(missing->IsDone());
  EXPECT_TRUE(missing->IsProtocolError());
  EXPECT_EQ(missing->StatusCode(), 404);
  EXPECT_EQ(missing->Text(), "no such file");

  auto dropped = Fetched(transport, Route("drop"));
  ASSERT_TRUE(dropped->IsDone());
  EXPECT_TRUE(dropped->IsNetworkError());
  EXPECT_EQ(dropped->StatusCode(), 0);
}

TEST(FetchTransportTest, OnlyWebSchemesAreFetched) {
  FetchTransport transport;
  auto request = std::make_shared<HttpRequest>("file:///etc/passwd");
  transport.Start(request);
  ASSERT_TRUE(request->IsDone());
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_EQ(request->Error(), "Unsupported protocol: file");
}

TEST(FetchTransportTest, ABodyIsPostedWithItsType) {
  FetchTransport transport;
  auto request = std::make_shared<HttpRequest>(Route("echo"));
  request->SetBody("{\"events\":[1,2]}", "application/json");
  transport.Start(request);
  ASSERT_TRUE(RunFrames(
      transport, [&] { return request->IsDone(); }, 10000));
  EXPECT_EQ(request->StatusCode(), 200) << request->Error();
  EXPECT_EQ(request->Text(), "POST application/json {\"events\":[1,2]}");
}

TEST(FetchTransportTest, ResponsesOverTheCapAreCutAsNetworkErrors) {
  for (const std::uint64_t cap : {1024ull, 64ull * 1024}) {
    HttpLimits limits;
    limits.max_response_bytes = cap;
    FetchTransport transport(limits);
    auto big = Fetched(transport, Route("big"));
    ASSERT_TRUE(big->IsDone()) << cap;
    EXPECT_EQ(big->Error(), cap < 64 * 1024 ? HttpLimits::TooLarge(cap) : "") << cap;
    EXPECT_EQ(big->Text().size(), cap < 64 * 1024 ? 0u : 64u * 1024) << cap;
  }
}

TEST(FetchTransportTest, AServerThatNeverAnswersTimesOut) {
  FetchTransport transport;
  const double started = emscripten_get_now();
  auto request = Fetched(transport, Route("hang"), 0.3);
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->Error(), HttpLimits::kTimeout);
  EXPECT_GE(emscripten_get_now() - started, 300);
}

// A request given up must not come back: its late answer once landed in the memory of the next
// fetch and completed that one with the wrong body.
TEST(FetchTransportTest, AnAnswerToADisposedRequestReachesNoOtherRequest) {
  FetchTransport transport;
  auto given_up = std::make_shared<HttpRequest>(Route("slow"));
  transport.Start(given_up);
  given_up->Dispose();
  transport.Update();
  auto waiting = std::make_shared<HttpRequest>(Route("hang"));
  transport.Start(waiting);
  RunFrames(
      transport, [] { return false; }, 800);
  EXPECT_FALSE(waiting->IsDone()) << waiting->StatusCode() << " " << waiting->Text();
  EXPECT_TRUE(given_up->IsNetworkError());
  EXPECT_EQ(given_up->Text(), "");
}

TEST(FetchTransportTest, ClosingTheTransportFailsRequestsInFlight) {
  auto request = std::make_shared<HttpRequest>(Route("slow"));
  {
    FetchTransport transport;
    transport.Start(request);
    transport.Update();
  }
  ASSERT_TRUE(request->IsDone());
  EXPECT_TRUE(request->IsNetworkError());
  // The late answer finds nothing.
  emscripten_sleep(600);
  EXPECT_EQ(request->StatusCode(), 0);
}

}  // namespace
}  // namespace Engine

// The page reads the result: the program's lines go to its console.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int failed = RUN_ALL_TESTS();
  EM_ASM({ window.flumoTestsFailed = $0; }, failed);
  return failed;
}
