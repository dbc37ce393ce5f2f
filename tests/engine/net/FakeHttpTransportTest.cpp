/*
 * Plays scripted HTTP answers to the static Http front end, so delays, timeouts, redirects and
 * failures happen frame by frame without a network. A test queues answers under a URL prefix,
 * calls Http::Get, steps Http::Update once for each simulated frame and reads the outcome from the
 * returned request. The transport in use is static state: the fixture installs its own before a
 * test and puts null back afterwards, and tests outside the fixture do the same by hand.
 */
#include "engine/net/FakeHttpTransport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Http.h"

namespace Engine {
namespace {

class FakeHttpTransportTest : public ::testing::Test {
 protected:
  void SetUp() override { Http::SetTransport(shared_); }
  void TearDown() override { Http::SetTransport(nullptr); }

  static void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Http::Update();
  }

  std::shared_ptr<FakeHttpTransport> shared_ = std::make_shared<FakeHttpTransport>();
  // Bound by dereferencing shared_, so it has to stay declared below it: members are initialised
  // in declaration order.
  FakeHttpTransport& fake_ = *shared_;
};

TEST_F(FakeHttpTransportTest, ResponsesMatchByPrefixInQueueOrder) {
  fake_.Respond("https://a.test/text/", 200, "text");
  fake_.Respond("https://a.test/", 200, "root");
  fake_.Respond("https://b.test/", 404, "no");
  // A request takes the first queued answer whose prefix fits and uses it up. The en.csv request
  // gets "text"; de.csv fits that prefix too, but finds it gone and falls through to the shorter
  // prefix, "root".
  auto english = Http::Get("https://a.test/text/en.csv");
  auto german = Http::Get("https://a.test/text/de.csv");
  auto other = Http::Get("https://b.test/x");
  auto unknown = Http::Get("https://c.test/text/");
  EXPECT_FALSE(english->IsDone());
  RunFrames(1);
  EXPECT_EQ(english->Text(), "text");
  EXPECT_EQ(german->Text(), "root");
  EXPECT_TRUE(other->IsProtocolError());
  EXPECT_EQ(other->Text(), "no");
  EXPECT_FALSE(unknown->IsDone());
  EXPECT_EQ(fake_.QueuedCount(), 0u);
}

TEST_F(FakeHttpTransportTest, UnansweredRequestWaitsForAResponse) {
  auto request = Http::Get("https://a.test/late");
  // At sixty frames a second this is over eight seconds, so the fixture's limits must not end an
  // unanswered request within that time.
  RunFrames(500);
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(fake_.PendingCount(), 1u);
  // Queued after the request was made: waiting requests are matched again on later updates, not
  // just when they are sent.
  fake_.Respond("https://a.test/", 200, "finally");
  RunFrames(1);
  EXPECT_EQ(request->Text(), "finally");
  EXPECT_EQ(fake_.PendingCount(), 0u);
}

TEST_F(FakeHttpTransportTest, EachResponseAnswersOneRequest) {
  fake_.Respond("https://a.test/", 200, "once");
  auto first = Http::Get("https://a.test/page");
  auto second = Http::Get("https://a.test/page");
  RunFrames(3);
  EXPECT_EQ(first->Text(), "once");
  EXPECT_FALSE(second->IsDone());
}

// A delay of n frames means n updates without a result and the answer on update n + 1. Delay 0
// skips the inner loop and is answered by the first update.
TEST_F(FakeHttpTransportTest, DelayedAnswerArrivesAfterItsFramesWithProgress) {
  for (const int delay : {0, 1, 5}) {
    SCOPED_TRACE(delay);
    fake_.Respond("https://a.test/", 200, "0123456789", delay);
    auto request = Http::Get("https://a.test/data");
    std::uint64_t last = 0;
    for (int frame = 0; frame < delay; ++frame) {
      Http::Update();
      EXPECT_FALSE(request->IsDone());
      // The full length is announced from the first waiting frame, while the byte count may still
      // be growing.
      EXPECT_EQ(request->ContentLength(), 10u);
      EXPECT_GE(request->DownloadedBytes(), last);
      EXPECT_LT(request->Progress(), 1.0f);
      last = request->DownloadedBytes();
    }
    Http::Update();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Text(), "0123456789");
    // Only the five-frame delay is required to show partial bytes; with delay 0 the loop is
    // skipped and last stays 0.
    if (delay == 5) {
      EXPECT_GT(last, 0u);
    }
  }
}

TEST_F(FakeHttpTransportTest, NetworkErrorResponseFailsAfterItsDelay) {
  fake_.FailNetwork("https://a.test/", "Cannot resolve host", 2);
  auto request = Http::Get("https://a.test/page");
  RunFrames(2);
  EXPECT_FALSE(request->IsDone());
  RunFrames(1);
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_FALSE(request->IsProtocolError());
  EXPECT_EQ(request->Error(), "Cannot resolve host");
  EXPECT_EQ(request->StatusCode(), 0);
}

TEST_F(FakeHttpTransportTest, RecordsEveryUrlInOrder) {
  fake_.Respond("https://a.test/", 200, "x");
  Http::Get("https://b.test/never");
  // The URL is recorded when Get is called, so disposing at once does not remove it, and neither
  // does the lack of an answer for b.test.
  Http::Get("https://a.test/one")->Dispose();
  Http::Get("https://a.test/two");
  RunFrames(1);
  const std::vector<std::string> expected = {"https://b.test/never", "https://a.test/one",
                                             "https://a.test/two"};
  EXPECT_EQ(fake_.RequestedUrls(), expected);
}

TEST_F(FakeHttpTransportTest, DisposedRequestLeavesItsResponseToTheNext) {
  auto disposed = Http::Get("https://a.test/page");
  disposed->Dispose();
  fake_.Respond("https://a.test/", 200, "for the next");
  // This update drops the disposed request without spending the matching answer on it, which is
  // what leaves it for the next request.
  RunFrames(1);
  EXPECT_EQ(fake_.PendingCount(), 0u);
  EXPECT_EQ(disposed->Text(), "");
  auto next = Http::Get("https://a.test/page");
  RunFrames(1);
  EXPECT_EQ(next->Text(), "for the next");
}

TEST_F(FakeHttpTransportTest, FailPendingEndsEveryWaitingRequestAtOnce) {
  auto first = Http::Get("https://a.test/1");
  auto second = Http::Get("https://b.test/2");
  // Takes effect inside the call; no Http::Update is needed before the requests read as failed.
  fake_.FailPending("offline");
  EXPECT_EQ(first->Error(), "offline");
  EXPECT_EQ(second->Error(), "offline");
  EXPECT_TRUE(second->IsNetworkError());
  EXPECT_EQ(fake_.PendingCount(), 0u);
}

struct TimeoutCase {
  double timeout;
  std::optional<int> delay;  // none: never answered
  // The update, counted from 1, on which the request finishes. A 0.5 second timeout gives 0.5 * 60
  // = 30; a delay of 10 gives 11.
  int done_at_frame;
  bool timed_out;
};

TEST_F(FakeHttpTransportTest, TimeOutCountsSixtyFramesPerSecond) {
  const std::vector<TimeoutCase> cases = {
      {0.5, std::nullopt, 30, true},
      {0.5, 10, 11, false},
      {0.5, 40, 30, true},
      {0.0, 100, 101, false},
  };
  for (const TimeoutCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.timeout << "s, delay " << c.delay.value_or(-1));
    // The cases share one transport, so the answer of the timed-out third case must be gone by the
    // fourth. If it were still queued, the fourth request would take its 40 frame delay and finish
    // at 41 instead of 101.
    if (c.delay) fake_.Respond("https://a.test/", 200, "ok", *c.delay);
    auto request = Http::Get("https://a.test/slow", c.timeout);
    RunFrames(c.done_at_frame - 1);
    EXPECT_FALSE(request->IsDone());
    RunFrames(1);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->IsNetworkError(), c.timed_out);
    EXPECT_EQ(request->Error(), c.timed_out ? "Request timeout" : "");
  }
}

TEST(FakeHttpTransportLimitsTest, KeepsTheCapAndTheDefaultTimeOutOfTheRealTransport) {
  HttpLimits limits;
  // The cap is inclusive: the four bytes of "1234" pass, the five of "12345" turn into a network
  // error with an empty body.
  limits.max_response_bytes = 4;
  limits.default_timeout_seconds = 0.5;
  auto fake = std::make_shared<FakeHttpTransport>(limits);
  Http::SetTransport(fake);
  fake->Respond("https://a.test/fits", 200, "1234");
  fake->Respond("https://a.test/big", 200, "12345", 3);
  auto fits = Http::Get("https://a.test/fits");
  auto big = Http::Get("https://a.test/big");
  auto unanswered = Http::Get("https://a.test/never");
  // One frame short of the default timeout, since 0.5 * 60 = 30; the single update further down is
  // the one that ends the unanswered request.
  for (int frame = 0; frame < 29; ++frame) Http::Update();
  EXPECT_EQ(fits->Text(), "1234");
  EXPECT_TRUE(big->IsNetworkError());
  EXPECT_EQ(big->Error(), HttpLimits::TooLarge(4));
  EXPECT_TRUE(big->Text().empty());
  EXPECT_FALSE(unanswered->IsDone());
  Http::Update();
  EXPECT_EQ(unanswered->Error(), HttpLimits::kTimeout);
  Http::SetTransport(nullptr);
}

struct FakeRedirectCase {
  const char* from;
  const char* to;
  // Empty when the redirect is to be followed.
  std::string error;
};

TEST_F(FakeHttpTransportTest, RedirectsKeepTheSchemeOfTheFirstRequest) {
  const std::vector<FakeRedirectCase> cases = {
      {"https://a.test/old", "https://b.test/new", ""},
      {"http://a.test/old", "http://b.test/new", ""},
      {"https://a.test/old", "http://b.test/new",
       HttpLimits::RedirectRefused("https://a.test/old", "http://b.test/new")},
      {"http://a.test/old", "HTTPS://b.test/new",
       HttpLimits::RedirectRefused("http://a.test/old", "HTTPS://b.test/new")},
  };
  for (const FakeRedirectCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    // A new transport for each case, because a refused redirect leaves an answer queued and the
    // next case counts the queue.
    auto fake = std::make_shared<FakeHttpTransport>();
    Http::SetTransport(fake);
    fake->Redirect(c.from, c.to, 1);
    fake->Respond(c.to, 200, "moved here");
    auto request = Http::Get(c.from);
    RunFrames(5);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), c.error);
    EXPECT_EQ(request->Text(), c.error.empty() ? "moved here" : "");
    // A refused redirect leaves the answer at its target unused.
    EXPECT_EQ(fake->QueuedCount(), c.error.empty() ? 0u : 1u);
  }
}

TEST_F(FakeHttpTransportTest, ARedirectLoopEndsAfterTheMostRedirects) {
  const int most = HttpLimits{}.max_redirects;
  // Queues one redirect more than the limit, hops 0 to most inclusive. With exactly the limit
  // queued, the request would follow them all and then wait for an answer instead of failing.
  for (int hop = 0; hop <= most; ++hop)
    fake_.Redirect("https://a.test/loop", "https://a.test/loop");
  auto request = Http::Get("https://a.test/loop");
  RunFrames(2 * most + 4);
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_EQ(request->Error(), HttpLimits::kTooManyRedirects);
}

TEST(FakeHttpTransportLifetimeTest, DestroyedTransportFailsWhatItHeld) {
  auto fake = std::make_shared<FakeHttpTransport>();
  Http::SetTransport(fake);
  auto request = Http::Get("https://a.test/page");
  // Http shares ownership, so the transport outlives the test's own pointer and the request stays
  // open. Installing null drops the last reference, and destroying the transport fails what was
  // still waiting.
  fake.reset();
  EXPECT_FALSE(request->IsDone());
  Http::SetTransport(nullptr);
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_EQ(request->Error(), "HTTP transport shut down");
}

}  // namespace
}  // namespace Engine
