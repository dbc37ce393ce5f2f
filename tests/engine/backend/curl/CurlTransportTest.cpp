/*
 * Drives the curl transport through the Http front end against a loopback server, covering
 * answers, progress, disposal, timeouts, size caps and shutdown. The test thread pumps frames
 * while handlers run on the server's threads, and the two sides talk through two atomic flags: one
 * lets held responses go on, the other reports that a client left. Requests that need an
 * unreachable peer use a raw socket instead of the server. Tests that need other limits swap in a
 * new transport before they send a request.
 */
#include "engine/backend/curl/CurlTransport.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Http.h"
#include "tests/engine/backend/curl/LoopbackServer.h"
#include "tests/engine/backend/curl/PumpFrames.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

// Half of the test body: 32768 bytes, so a full body is 65536 and the first half alone means a
// progress of 0.5.
constexpr std::size_t kHalf = 32 * 1024;
constexpr const char* kAgent = "FlumoTest/2";

// A loopback port that never answers a request: refused, or left hanging.
class QuietPort {
 public:
  enum class Kind {
    // Bound but not listening: connects are refused.
    Refusing,
    // Listening with its queue filled and never accepting: connects hang.
    Hanging,
  };

  // The port is left at 0 so the kernel picks a free one, and getsockname then writes the chosen
  // port back into address_. Any failure leaves ready_ false, which callers see as port 0.
  explicit QuietPort(Kind kind) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    address_.sin_family = AF_INET;
    address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address_);
    auto* raw = reinterpret_cast<sockaddr*>(&address_);
    if (::bind(socket_, raw, size) != 0 || ::getsockname(socket_, raw, &size) != 0) return;
    ready_ = kind == Kind::Refusing || (::listen(socket_, 0) == 0 && FillQueue());
  }
  // The fillers stay open until here because they are what keeps the queue full.
  ~QuietPort() {
    for (const int filler : fillers_) ::close(filler);
    ::close(socket_);
  }
  // 0 when the port could not be set up.
  int Port() const { return ready_ ? ntohs(address_.sin_port) : 0; }

 private:
  // Connects until one hangs: from then on the kernel drops every new handshake.
  bool FillQueue() {
    for (int attempt = 0; attempt < 16; ++attempt) {
      // Non-blocking, so connect returns at once and the poll below decides the outcome: writable
      // within 200 ms means the attempt was settled, a poll result of 0 means it hangs and the
      // queue is full. The loop ends at the first hang, or fails after 16 tries.
      const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      fillers_.push_back(filler);
      ::connect(filler, reinterpret_cast<sockaddr*>(&address_), sizeof(address_));
      pollfd wait{filler, POLLOUT, 0};
      if (::poll(&wait, 1, 200) == 0) return true;
    }
    return false;
  }

  int socket_;
  sockaddr_in address_{};
  std::vector<int> fillers_;
  bool ready_ = false;
};

CurlTransport::Settings TestSettings(HttpLimits limits = {}) {
  CurlTransport::Settings settings;
  settings.user_agent = kAgent;
  settings.limits = limits;
  return settings;
}

// Waits on the server's thread for the test, bounded, and gives up when the server stops.
bool WaitOnServer(const std::atomic<bool>& flag, const LoopbackServer& server) {
  // The 5 seconds are longer than the time the timeout tests allow a request, so a request that
  // ends in time there was ended by the client, not by the server's late answer. Watching
  // Stopping() lets the server's destructor finish without sitting out the wait.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!flag && !server.Stopping() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(1ms);
  // The flag itself is the result, so false covers both a timeout and a stopping server.
  return flag;
}

class CurlTransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddRoutes();
    ASSERT_TRUE(server_.Start());
    Http::SetTransport(transport_);
  }
  void TearDown() override { Http::SetTransport(nullptr); }

  // The fixture keeps its own pointer to the new transport so that tests can still ask it for its
  // active count.
  void UseLimits(const HttpLimits& limits) {
    transport_ = std::make_shared<CurlTransport>(TestSettings(limits));
    Http::SetTransport(transport_);
  }

  void AddRoutes() {
    httplib::Server& routes = server_.Routes();
    routes.Get("/hello", [](const auto&, auto& response) {
      response.set_content("hello world", "text/plain");
    });
    routes.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/hello"); });
    routes.Get("/agent", [](const auto& request, auto& response) {
      response.set_content(request.get_header_value("User-Agent"), "text/plain");
    });
    routes.Get("/missing", [](const auto&, auto& response) {
      response.status = 404;
      response.set_content("not here", "text/plain");
    });
    routes.Get("/broken", [](const auto&, auto& response) {
      response.status = 500;
      response.set_content("oops", "text/plain");
    });
    // Answers even when the wait was not released, so the handler ends by itself after at most
    // about 5 seconds.
    routes.Get("/stall", [this](const auto&, auto& response) {
      WaitOnServer(release_, server_);
      response.set_content("late", "text/plain");
    });
    AddHalvesRoutes(routes);
    AddDripRoute(routes);
  }

  // Sends half the body, then holds the rest until the test releases it.
  void AddHalvesRoutes(httplib::Server& routes) {
    routes.Get("/halves", [this](const auto&, auto& response) {
      response.set_content_provider(
          2 * kHalf, "text/plain",
          [this](std::size_t offset, std::size_t, auto& sink) { return SendHalf(offset, sink); });
    });
    routes.Get("/halves-chunked", [this](const auto&, auto& response) {
      response.set_chunked_content_provider("text/plain", [this](std::size_t offset, auto& sink) {
        // The provider is called again with the number of bytes sent so far: 0 sends the first
        // half, 32768 the second, and 65536 ends the stream.
        if (offset < 2 * kHalf) return SendHalf(offset, sink);
        sink.done();
        return true;
      });
    });
  }

  // Offset 0 goes out at once as 'a's; a later offset waits for the release and goes out as 'b's,
  // so a test can tell the halves apart and check their order. Returning false aborts the response
  // when the release did not come.
  bool SendHalf(std::size_t offset, httplib::DataSink& sink) {
    if (offset > 0 && !WaitOnServer(release_, server_)) return false;
    const std::string half(kHalf, offset == 0 ? 'a' : 'b');
    return sink.write(half.data(), half.size());
  }

  // Streams slowly and notes when the client went away.
  void AddDripRoute(httplib::Server& routes) {
    routes.Get("/drip", [this](const auto&, auto& response) {
      response.set_chunked_content_provider("text/plain", [this](std::size_t offset, auto& sink) {
        const std::string chunk(1024, 'd');
        // Ends after 500 chunks of 1 KiB. At 10 ms or more per chunk that is at least 5 seconds,
        // long enough for a client to leave midway.
        if (offset >= 500 * chunk.size() || server_.Stopping()) {
          sink.done();
          return true;
        }
        std::this_thread::sleep_for(10ms);
        if (sink.write(chunk.data(), chunk.size())) return true;
        // A closed connection shows up only when a write fails, so this flag is set some time
        // after the client has left.
        client_gone_ = true;
        return false;
      });
    });
  }

  // Declared before the server so its handler threads end before these die.
  // Lets held responses (stalls, second halves) go on.
  std::atomic<bool> release_ = false;
  std::atomic<bool> client_gone_ = false;
  LoopbackServer server_;
  // Declared after the server, so the fixture lets go of the transport before the server is
  // destroyed.
  std::shared_ptr<CurlTransport> transport_ = std::make_shared<CurlTransport>(TestSettings());
};

struct AnswerCase {
  const char* path;
  int status;
  const char* text;
  const char* error;
};

// A 404 or 500 still delivers its body and counts as a protocol error, not a network error.
// "/moved" must show the status and text of the page it leads to, not those of the redirect.
TEST_F(CurlTransportTest, AnswersCarryStatusBodyAndErrorKind) {
  const std::vector<AnswerCase> cases = {
      {"/hello", 200, "hello world", ""},   {"/moved", 200, "hello world", ""},
      {"/agent", 200, kAgent, ""},          {"/missing", 404, "not here", "HTTP 404"},
      {"/broken", 500, "oops", "HTTP 500"},
  };
  // All at once: the transfers share one multi handle.
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (const AnswerCase& answer : cases) requests.push_back(Http::Get(server_.Url(answer.path)));
  ASSERT_TRUE(PumpFramesUntil([&] {
    return std::all_of(requests.begin(), requests.end(), [](auto& r) { return r->IsDone(); });
  }));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].path);
    const HttpRequest& request = *requests[i];
    EXPECT_FALSE(request.IsNetworkError());
    EXPECT_EQ(request.IsProtocolError(), cases[i].status >= 400);
    EXPECT_EQ(request.StatusCode(), cases[i].status);
    EXPECT_EQ(request.Text(), cases[i].text);
    EXPECT_EQ(request.Error(), cases[i].error);
  }
  EXPECT_EQ(transport_->ActiveCount(), 0u);
}

TEST_F(CurlTransportTest, RefusedConnectionIsNetworkError) {
  // The socket keeps the port bound for the whole test, so no other program can start listening
  // there and answer.
  const QuietPort port(QuietPort::Kind::Refusing);
  ASSERT_GT(port.Port(), 0);
  auto request = Http::Get("http://127.0.0.1:" + std::to_string(port.Port()) + "/hello");
  ASSERT_TRUE(PumpFramesUntil([&] { return request->IsDone(); }));
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_FALSE(request->IsProtocolError());
  EXPECT_EQ(request->StatusCode(), 0);
  EXPECT_FALSE(request->Error().empty());
}

TEST_F(CurlTransportTest, ProgressIsReportedWhileTheBodyArrives) {
  for (const bool announced : {true, false}) {
    SCOPED_TRACE(announced ? "with length" : "chunked");
    // The previous pass left this true; without the reset the second half would follow at once and
    // the halfway state could be missed.
    release_ = false;
    auto request = Http::Get(server_.Url(announced ? "/halves" : "/halves-chunked"));
    // Reaching exactly one half is dependable because the server holds back the rest until
    // release_ is set.
    ASSERT_TRUE(PumpFramesUntil([&] { return request->DownloadedBytes() == kHalf; }));
    EXPECT_FALSE(request->IsDone());
    // A chunked response announces no length, so length and progress stay at 0 while it runs. Once
    // it is done, the length is the 65536 bytes that arrived and progress is 1.
    EXPECT_EQ(request->ContentLength(), announced ? 2 * kHalf : 0u);
    EXPECT_FLOAT_EQ(request->Progress(), announced ? 0.5f : 0.0f);

    release_ = true;
    ASSERT_TRUE(PumpFramesUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(request->DownloadedBytes(), 2 * kHalf);
    EXPECT_EQ(request->ContentLength(), 2 * kHalf);
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(request->Text(), std::string(kHalf, 'a') + std::string(kHalf, 'b'));
  }
}

TEST_F(CurlTransportTest, DisposeDuringSlowResponseClosesTheConnection) {
  auto request = Http::Get(server_.Url("/drip"));
  // Waiting for the first bytes makes sure the request is in the middle of its body when it is
  // disposed.
  ASSERT_TRUE(PumpFramesUntil([&] { return request->DownloadedBytes() > 0; }));
  request->Dispose();
  // The second call checks that disposing twice changes nothing.
  request->Dispose();
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_EQ(request->Error(), "Request disposed");
  // Frames go on being pumped because the server notices the closed connection only at a later
  // write.
  EXPECT_TRUE(PumpFramesUntil([&] { return client_gone_.load(); }));
  EXPECT_EQ(transport_->ActiveCount(), 0u);
  EXPECT_TRUE(request->Text().empty());
}

// A request timeout of 0 falls back to the default one, as the "default" case shows. The rows use
// 120 seconds or a speed of 0 to keep the limits they don't test out of the way.
struct TimeoutCase {
  const char* name;
  double request_timeout;
  double default_timeout;
  std::uint64_t low_speed_bytes_per_second;
  std::string_view error;
};

TEST_F(CurlTransportTest, TimeOutsEndAStalledRequest) {
  const std::vector<TimeoutCase> cases = {
      {"own", 0.2, 120, 0, HttpLimits::kTimeout},
      {"default", 0, 0.2, 0, HttpLimits::kTimeout},
      {"low speed", 0, 120, 1'000'000, HttpLimits::kTooSlow},
  };
  for (const TimeoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    HttpLimits limits;
    limits.default_timeout_seconds = c.default_timeout;
    limits.low_speed_bytes_per_second = c.low_speed_bytes_per_second;
    // The stalled server sends nothing, which is below 1,000,000 bytes per second, so the "low
    // speed" case should end after about one second, inside the 3 seconds checked below.
    limits.low_speed_seconds = 1;
    UseLimits(limits);
    const auto start = std::chrono::steady_clock::now();
    auto request = Http::Get(server_.Url("/stall"), c.request_timeout);
    // The pump may run for 4 seconds, longer than the 3 allowed below, so a request that is merely
    // late fails on the time check and not on the wait.
    ASSERT_TRUE(PumpFramesUntil([&] { return request->IsDone(); }, 4s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_EQ(request->Error(), c.error);
  }
}

TEST_F(CurlTransportTest, ConnectToAPortThatNeverAcceptsTimesOut) {
  const QuietPort port(QuietPort::Kind::Hanging);
  ASSERT_GT(port.Port(), 0);
  HttpLimits limits;
  limits.connect_timeout_seconds = 0.3;
  UseLimits(limits);
  const auto start = std::chrono::steady_clock::now();
  auto request = Http::Get("http://127.0.0.1:" + std::to_string(port.Port()) + "/hello");
  ASSERT_TRUE(PumpFramesUntil([&] { return request->IsDone(); }, 4s));
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // The lower bound shows the connect really hung: a refused one would fail almost at once. It
  // sits 50 ms under the 300 ms limit to leave room for timer rounding.
  EXPECT_GE(elapsed, 250ms);
  EXPECT_LT(elapsed, 2s);
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_EQ(request->Error(), HttpLimits::kConnectTimeout);
}

// The cap is inclusive: a body of 65536 bytes fits a cap of 65536 and is cut at 65535. With a
// chunked body and a cap of 32769 the first half fits and the second goes over.
struct CapCase {
  const char* path;
  std::uint64_t cap;
  bool fits;
};

TEST_F(CurlTransportTest, ResponsesOverTheCapAreCutAsNetworkErrors) {
  const std::vector<CapCase> cases = {
      {"/halves", 2 * kHalf, true},
      {"/halves", 2 * kHalf - 1, false},
      {"/halves-chunked", 2 * kHalf, true},
      {"/halves-chunked", kHalf + 1, false},
      // Streams for seconds unless cut early.
      {"/drip", 8 * 1024, false},
  };
  // Set before any request, so both halves are sent without a pause.
  release_ = true;
  for (const CapCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.path << " cap " << c.cap);
    HttpLimits limits;
    limits.max_response_bytes = c.cap;
    UseLimits(limits);
    auto request = Http::Get(server_.Url(c.path));
    ASSERT_TRUE(PumpFramesUntil([&] { return request->IsDone(); }, 3s));
    EXPECT_EQ(request->IsNetworkError(), !c.fits);
    EXPECT_EQ(request->Error(), c.fits ? "" : HttpLimits::TooLarge(c.cap));
    // A response that was cut leaves no partial text behind, though its byte count may still be
    // above zero.
    EXPECT_EQ(request->Text().size(), c.fits ? 2 * kHalf : 0u);
    EXPECT_LE(request->DownloadedBytes(), c.cap);
  }
  // The last case cuts "/drip" in the middle of its stream, so the server must see that connection
  // close.
  EXPECT_TRUE(PumpFramesUntil([&] { return client_gone_.load(); }));
}

// Times each update by itself and keeps the longest. The 100 frames sleep for at least 200 ms in
// all, far less than the stall, so the request must still be open afterwards.
TEST_F(CurlTransportTest, UpdateNeverWaitsForTheServer) {
  auto request = Http::Get(server_.Url("/stall"));
  auto slowest = std::chrono::steady_clock::duration::zero();
  for (int frame = 0; frame < 100; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    Http::Update();
    slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_FALSE(request->IsDone());
  // Generous for loaded machines; a waiting update would take as long as the stall.
  EXPECT_LT(slowest, 250ms);
}

TEST_F(CurlTransportTest, ShutdownFailsRequestsInFlight) {
  auto request = Http::Get(server_.Url("/stall"));
  // A few updates get the request under way, so that the shutdown meets a transfer in progress.
  for (int frame = 0; frame < 10; ++frame) Http::Update();
  Http::SetTransport(nullptr);
  // Http and the fixture each hold the transport, so both must let go before it is destroyed. The
  // request outlives it and must still report a final state.
  transport_.reset();
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_EQ(request->Error(), "HTTP transport shut down");
}

}  // namespace
}  // namespace Engine
