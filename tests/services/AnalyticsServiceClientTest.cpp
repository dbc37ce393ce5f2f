/*
 * Tests a client that queues analytics events, posts them in batches over HTTPS and keeps the
 * unsent ones in a file. Most of it runs against a loopback server whose handler answers 503 until
 * a test clears `failing_`. The handler works on the server's side while the test runs frames, so
 * the fields they share are read and written under `mutex_`. Pump drives the transport and the
 * client together until a condition holds. The last test needs no server, as it only looks at how
 * a queue file is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/curl/CurlTransport.h"
#include "engine/log/LogCapture.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/Http.h"
#include "services/AnalyticsServiceClient.h"
#include "tests/engine/backend/curl/LoopbackServer.h"
#include "tests/engine/backend/curl/SelfSignedCertificate.h"

namespace TOLM {
namespace {

using Engine::LogType;
namespace fs = std::filesystem;

// One folder per process: ctest runs the tests of this file side by side.
fs::path ScratchDir() {
  return fs::temp_directory_path() / ("flumo-analytics-client-" + std::to_string(::getpid()));
}

// Removes whatever stands under the name, file or folder, so the caller gets a path where nothing
// exists yet. Calling it again for the same name therefore deletes what was stored there.
fs::path ScratchFile(const std::string& name) {
  const fs::path dir = ScratchDir();
  fs::create_directories(dir);
  fs::remove_all(dir / name);
  return dir / name;
}

// Screen changes share the queue with events but have no "event" key. The prefix keeps them apart
// in the expected lists.
std::vector<std::string> EventNamesIn(const nlohmann::json& entries) {
  std::vector<std::string> names;
  for (const auto& entry : entries)
    names.push_back(entry.contains("event") ? entry["event"].get<std::string>()
                                            : "screen:" + entry["screen"].get<std::string>());
  return names;
}

void Log(AnalyticsServiceClient& client, const std::string& name) {
  client.LogEvent(name, {});
}

// A batch endpoint on loopback HTTPS that fails until told to recover.
class AnalyticsServiceClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(certificate_.IsValid());
    // The certificate is self-signed, so it also serves as the authority that the transport checks
    // the server against.
    ASSERT_TRUE(certificate_.WritePem(ca_path_.string()));
    server_.Routes().Post("/batch", [this](const auto& request, auto& response) {
      std::lock_guard lock(mutex_);
      // Counted before the failure is decided, so refused posts are included. `batches_` holds
      // only the accepted ones.
      ++posts_;
      if (failing_) {
        response.status = 503;
        return;
      }
      batches_.push_back(nlohmann::json::parse(request.body));
      response.set_content("{}", "application/json");
    });
    ASSERT_TRUE(server_.Start());
    Engine::CurlTransport::Settings settings;
    settings.ca_bundle_path = ca_path_.string();
    Engine::Http::SetTransport(std::make_shared<Engine::CurlTransport>(std::move(settings)));
  }
  void TearDown() override {
    // The transport is taken away before the members, the server among them, are destroyed.
    Engine::Http::SetTransport(nullptr);
    fs::remove_all(ScratchDir());
  }

  // Frames of real time until `done`, at most five seconds.
  template <class Done>
  bool Pump(AnalyticsServiceClient& client, double& now, Done done) {
    // The limit uses the real clock, because `now` is only the client's clock and moves 1/60 s a
    // round however long the round takes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      Engine::Http::Update();
      client.Update(now);
      now += 1.0 / 60;
      // Leaves the server time to answer. A retry wait of 5 s takes 300 rounds of the client's
      // clock, so it passes much faster than in real time.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, so a condition met in the last round still counts and a run out of time
    // gives false.
    return done();
  }

  int Posts() {
    std::lock_guard lock(mutex_);
    return posts_;
  }

  Engine::LogCapture log_;
  // Declared before the server, which is built from this certificate and its key, as members are
  // initialised in the order of their declaration.
  Engine::SelfSignedCertificate certificate_;
  fs::path ca_path_ = ScratchFile("ca.pem");
  Engine::LoopbackServer server_{
      std::make_unique<httplib::SSLServer>(certificate_.Certificate(), certificate_.Key()),
      "https"};
  std::mutex mutex_;
  // Read by the handler, so a test that wants its posts accepted must clear it under the lock.
  bool failing_ = true;
  int posts_ = 0;
  std::vector<nlohmann::json> batches_;
};

TEST_F(AnalyticsServiceClientTest, ABatchThatFailsIsSentOnceTheServerRecovers) {
  AnalyticsServiceClient client({.endpoint = server_.Url("/batch"),
                                 .queue_file = ScratchFile("queue.json"),
                                 .batch_size = 2,
                                 .first_retry_seconds = 5});
  Log(client, "StartApplication");
  client.SetCurrentScreen("MapScene", "game.scene");
  Log(client, "TOLM_AdEvent");
  double now = 0;
  ASSERT_TRUE(Pump(client, now, [&] { return client.FailuresInARow() == 1; }));
  // The screen change takes a place in the queue too, and a failed batch stays in it, so all three
  // entries are still there.
  EXPECT_EQ(client.QueuedCount(), 3u);
  EXPECT_TRUE(log_.ContainsSubstring(LogType::Warning, "events not sent, kept for later"));

  // Nothing is tried again before the wait is over.
  const double failed_at = now;
  // The loop below moves the client's clock by 4 s in steps of half a second, which stays short of
  // the first retry at 5 s.
  const int posts = Posts();
  while (now < failed_at + 4) client.Update(now += 0.5);
  EXPECT_EQ(Posts(), posts);

  {
    std::lock_guard lock(mutex_);
    failing_ = false;
  }
  ASSERT_TRUE(Pump(client, now, [&] { return client.QueuedCount() == 0; }))
      << "posts " << Posts() << " failures " << client.FailuresInARow() << " queued "
      << client.QueuedCount() << " now " << now;
  EXPECT_EQ(client.SentCount(), 3u);
  EXPECT_EQ(client.FailuresInARow(), 0);
  std::lock_guard lock(mutex_);
  // Three entries with a batch size of 2 make one batch of two and one of one, in the order they
  // were logged.
  ASSERT_EQ(batches_.size(), 2u);
  EXPECT_THAT(EventNamesIn(batches_[0]["events"]),
              testing::ElementsAre("StartApplication", "screen:MapScene"));
  EXPECT_THAT(EventNamesIn(batches_[1]["events"]), testing::ElementsAre("TOLM_AdEvent"));
}

TEST_F(AnalyticsServiceClientTest, UnsentEventsOutliveARestartAndTheOldestGoBeyondTheCap) {
  // Fetched once for both clients, since a second ScratchFile call would delete the stored queue.
  const fs::path file = ScratchFile("kept.json");
  {
    // This client is never updated, so it sends nothing. With room for three of five events it
    // drops e1 and e2, and the rest must be in the file when the scope ends.
    AnalyticsServiceClient client(
        {.endpoint = server_.Url("/batch"), .queue_file = file, .max_queued = 3});
    for (const char* name : {"e1", "e2", "e3", "e4", "e5"}) Log(client, name);
    EXPECT_EQ(client.DroppedCount(), 2u);
  }
  {
    std::lock_guard lock(mutex_);
    failing_ = false;
  }
  AnalyticsServiceClient restarted(
      {.endpoint = server_.Url("/batch"), .queue_file = file, .max_queued = 3});
  // The queue is back as soon as the client is built, before its first update.
  EXPECT_EQ(restarted.QueuedCount(), 3u);
  double now = 0;
  ASSERT_TRUE(Pump(restarted, now, [&] { return restarted.QueuedCount() == 0; }));
  std::lock_guard lock(mutex_);
  ASSERT_EQ(batches_.size(), 1u);
  EXPECT_THAT(EventNamesIn(batches_[0]["events"]), testing::ElementsAre("e3", "e4", "e5"));
}

// The queue file comes from outside: whatever it holds, the client starts, says which file was
// wrong, and keeps what is sound.
TEST(AnalyticsServiceClientFileTest, AHostileQueueFileIsReadSafely) {
  const std::string good = R"({"event":"StartApplication","time":1})";
  struct Case {
    const char* name;
    std::string contents;
    std::size_t kept;
    const char* warning;
  };
  // The file that is too large is a valid empty list, but its two brackets take it past the limit
  // by 2 bytes. In the mixed one an empty name, a time given as text, a bare 7 and an object as a
  // parameter value are left out, which makes 4. Two events and one screen stay.
  const std::vector<Case> cases = {
      {"not json", "{[", 0, "is not a list of events"},
      {"an object", R"({"event":"x"})", 0, "is not a list of events"},
      {"too large", "[" + std::string(AnalyticsServiceClient::kMaxFileBytes, ' ') + "]", 0,
       "kept.json"},
      {"mixed",
       "[" + good + R"(,{"event":""},{"event":"x","time":"now"},7,)" +
           R"({"event":"y","time":2,"params":[["n",1],["t",{}]]},)" +
           R"({"screen":"Map","class":"game.scene","time":3},)" + good + "]",
       3, "4 malformed entries left out"},
      {"a folder", "", 0, "kept.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::LogCapture log;
    // Also clears away what the case before left under this name.
    const fs::path file = ScratchFile("kept.json");
    if (std::string(c.name) == "a folder")
      fs::create_directories(file);
    else
      std::ofstream(file) << c.contents;
    // The file is read in the constructor, so the log capture has to exist before the client does.
    AnalyticsServiceClient client({.endpoint = "https://127.0.0.1:1/batch", .queue_file = file});
    EXPECT_EQ(client.QueuedCount(), c.kept);
    EXPECT_TRUE(log.ContainsSubstring(LogType::Warning, c.warning));
    EXPECT_TRUE(log.ContainsSubstring(LogType::Warning, "kept.json"));
  }
  // No fixture cleans up after this test, so it removes the folder itself.
  fs::remove_all(ScratchDir());
}

}  // namespace
}  // namespace TOLM
