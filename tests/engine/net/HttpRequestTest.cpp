/*
 * Takes single request objects through their life by calling the methods a transport would call,
 * with no transport involved. A request starts unfinished, accepts one outcome from Complete, Fail
 * or Dispose, and ignores outcomes that come later. The two kinds of error exclude each other: a
 * network error has status 0, while a protocol error keeps both its status and the body that came
 * with it.
 */
#include "engine/net/HttpRequest.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

struct StatusCase {
  int status;
  bool protocol_error;
  const char* error;
};

TEST(HttpRequestTest, StatusDecidesProtocolError) {
  // Errors start at exactly 400: 399 and the 304 reply still count as success.
  const std::vector<StatusCase> cases = {
      {200, false, ""},        {204, false, ""},        {304, false, ""},        {399, false, ""},
      {400, true, "HTTP 400"}, {404, true, "HTTP 404"}, {503, true, "HTTP 503"},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.status);
    HttpRequest request("https://a.test/page");
    request.Complete(c.status, "body");
    EXPECT_TRUE(request.IsDone());
    EXPECT_FALSE(request.IsNetworkError());
    EXPECT_EQ(request.IsProtocolError(), c.protocol_error);
    EXPECT_EQ(request.HasError(), c.protocol_error);
    EXPECT_EQ(request.Error(), c.error);
    EXPECT_EQ(request.StatusCode(), c.status);
    EXPECT_EQ(request.Text(), "body");
  }
}

TEST(HttpRequestTest, FailureIsNetworkErrorWithoutStatus) {
  HttpRequest request("https://a.test/page");
  EXPECT_FALSE(request.IsDone());
  EXPECT_FALSE(request.HasError());
  request.Fail("Could not resolve host");
  EXPECT_TRUE(request.IsDone());
  EXPECT_TRUE(request.IsNetworkError());
  EXPECT_FALSE(request.IsProtocolError());
  EXPECT_EQ(request.StatusCode(), 0);
  EXPECT_EQ(request.Error(), "Could not resolve host");
}

TEST(HttpRequestTest, FirstOutcomeWins) {
  HttpRequest failed("https://a.test/1");
  failed.Fail("offline");
  failed.Complete(200, "late");
  // Progress after the outcome is dropped as well, so the byte count below is still 0 and not 4.
  failed.ReportProgress(4, 4);
  EXPECT_TRUE(failed.IsNetworkError());
  EXPECT_EQ(failed.Text(), "");
  EXPECT_EQ(failed.DownloadedBytes(), 0u);

  HttpRequest answered("https://a.test/2");
  answered.Complete(404, "gone");
  answered.Fail("offline");
  EXPECT_FALSE(answered.IsNetworkError());
  EXPECT_EQ(answered.StatusCode(), 404);
  EXPECT_EQ(answered.Error(), "HTTP 404");
}

TEST(HttpRequestTest, DisposeCancelsAnUnfinishedRequest) {
  HttpRequest request("https://a.test/page");
  request.ReportProgress(10, 100);
  request.Dispose();
  // Disposing twice is allowed, and the first call has already fixed the outcome as a network
  // error, so the later Complete changes nothing.
  request.Dispose();
  request.Complete(200, "too late");
  EXPECT_TRUE(request.IsDone());
  EXPECT_TRUE(request.IsDisposed());
  EXPECT_TRUE(request.IsNetworkError());
  EXPECT_EQ(request.Error(), "Request disposed");
  EXPECT_EQ(request.Text(), "");
}

TEST(HttpRequestTest, DisposeAfterDoneKeepsTheResult) {
  HttpRequest request("https://a.test/page");
  request.Complete(200, "kept");
  // The outcome was already set, so this only marks the request as disposed; the body stays
  // readable.
  request.Dispose();
  EXPECT_TRUE(request.IsDisposed());
  EXPECT_FALSE(request.HasError());
  EXPECT_EQ(request.Text(), "kept");
}

struct ProgressCase {
  std::uint64_t downloaded;
  std::uint64_t length;
  float progress;
};

// Progress is downloaded / length, 50 / 200 = 0.25, held to at most 1. A length of 0 means it is
// not known and gives 0 instead of a division by zero. Even at 200 / 200 the request is not done,
// because only an outcome finishes it.
TEST(HttpRequestTest, ProgressFollowsTheAnnouncedLength) {
  const std::vector<ProgressCase> cases = {
      {0, 0, 0.0f},
      {50, 0, 0.0f},
      {0, 200, 0.0f},
      {50, 200, 0.25f},
      {200, 200, 1.0f},
      // More than announced must not leave 0..1.
      {300, 200, 1.0f},
  };
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.downloaded << "/" << c.length);
    HttpRequest request("https://a.test/page");
    request.ReportProgress(c.downloaded, c.length);
    EXPECT_FALSE(request.IsDone());
    EXPECT_EQ(request.DownloadedBytes(), c.downloaded);
    EXPECT_EQ(request.ContentLength(), c.length);
    EXPECT_FLOAT_EQ(request.Progress(), c.progress);
  }
}

TEST(HttpRequestTest, FinishedRequestIsCompleteEvenWithoutALength) {
  HttpRequest request("https://a.test/page");
  request.ReportProgress(3, 0);
  // The body replaces the reported numbers: both counts become 6, the size of "abcdef", although 3
  // bytes and no length were reported before.
  request.Complete(200, "abcdef");
  EXPECT_FLOAT_EQ(request.Progress(), 1.0f);
  EXPECT_EQ(request.DownloadedBytes(), 6u);
  EXPECT_EQ(request.ContentLength(), 6u);

  HttpRequest failed("https://a.test/page");
  failed.Fail("offline");
  // A progress of 1 says the request is over, not that it succeeded.
  EXPECT_FLOAT_EQ(failed.Progress(), 1.0f);
}

}  // namespace
}  // namespace Engine
