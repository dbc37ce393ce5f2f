#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/platform/AnalyticsService.h"

namespace TOLM {

// The analytics service's client: queues events and screen views, sends them in batches as a
// JSON POST to an https endpoint, and keeps what is not sent yet in a file, so a restart loses
// nothing. Beyond the cap the oldest entries go. A failed batch is tried again later, waiting
// longer after each failure. Main thread only.
class AnalyticsServiceClient final : public Engine::AnalyticsService {
 public:
  struct Settings {
    std::string endpoint;
    std::filesystem::path queue_file;
    std::size_t max_queued = 500;
    std::size_t batch_size = 50;
    double first_retry_seconds = 5;
    double max_retry_seconds = 300;
    double request_timeout_seconds = 30;
  };
  // What the queue file may hold; a larger file is not read.
  static constexpr std::size_t kMaxFileBytes = 512 * 1024;

  // Reads the queue file; an unreadable or malformed one is logged and the queue starts empty.
  explicit AnalyticsServiceClient(Settings settings);
  // Writes what changed since the last frame.
  ~AnalyticsServiceClient() override;
  AnalyticsServiceClient(const AnalyticsServiceClient&) = delete;
  AnalyticsServiceClient& operator=(const AnalyticsServiceClient&) = delete;

  void LogEvent(std::string_view name,
                std::span<const Engine::AnalyticsParameter> parameters) override;
  void SetCurrentScreen(std::string_view screen_name, std::string_view screen_class) override;

  // Once per frame with the real time in seconds: starts or finishes a batch and writes the
  // queue file when the queue changed.
  void Update(double now_seconds);

  std::size_t QueuedCount() const { return queue_.size(); }
  std::size_t SentCount() const { return sent_; }
  std::size_t DroppedCount() const { return dropped_; }
  int FailuresInARow() const { return failures_; }

 private:
  void Push(std::string entry);
  void Send(double now_seconds);
  void Finish(double now_seconds);
  void Load();
  void Save();

  Settings settings_;
  // Each entry is one JSON object in its text form.
  std::deque<std::string> queue_;
  std::shared_ptr<Engine::HttpRequest> request_;
  // Entries at the front of the queue that the request carries.
  std::size_t in_flight_ = 0;
  double next_try_ = 0;
  int failures_ = 0;
  std::size_t sent_ = 0;
  std::size_t dropped_ = 0;
  bool dirty_ = false;
  bool save_failed_ = false;
};

}  // namespace TOLM
