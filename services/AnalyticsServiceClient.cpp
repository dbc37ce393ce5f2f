/*
 * Turns analytics calls into JSON text, queues it and posts it in batches, with the unsent queue
 * mirrored to disk. LogEvent and SetCurrentScreen only append through Push; Update does the rest,
 * first settling a finished request, then starting the next, then saving. Entries stay at the
 * front of the queue while their request runs and leave it after a 2xx answer or when the cap
 * pushes them out, so a batch whose answer is lost goes out again. in_flight_ must match the
 * entries that request_ still has in the queue.
 */
#include "services/AnalyticsServiceClient.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/content/AtomicFile.h"
#include "engine/content/RegularFile.h"
#include "engine/format/Json.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"

namespace TOLM {
namespace {

constexpr std::string_view kTag = "Analytics ► ";
constexpr std::size_t kMaxNameBytes = 160;
constexpr std::size_t kMaxParameters = 25;
constexpr std::size_t kMaxTextBytes = 400;

nlohmann::json ValueJson(const Engine::AnalyticsParameter& parameter) {
  return std::visit([](const auto& value) { return nlohmann::json(value); }, parameter.value);
}

bool IsShortText(const nlohmann::json& value, std::size_t max_bytes) {
  return value.is_string() && !value.get_ref<const std::string&>().empty() &&
         value.get_ref<const std::string&>().size() <= max_bytes;
}

// Parameters are stored as pairs such as ["level", 3]; a text value may be empty, a name may not.
bool IsParameter(const nlohmann::json& pair) {
  if (!pair.is_array() || pair.size() != 2 || !IsShortText(pair[0], kMaxNameBytes)) return false;
  const nlohmann::json& value = pair[1];
  return value.is_number() ||
         (value.is_string() && value.get_ref<const std::string&>().size() <= kMaxTextBytes);
}

// An entry as this client writes it: an event with its parameters, or a screen view.
bool IsEntry(const nlohmann::json& entry) {
  if (!entry.is_object() || !entry.contains("time") || !entry["time"].is_number_integer())
    return false;
  if (entry.contains("screen"))
    return entry["screen"].is_string() &&
           entry["screen"].get_ref<const std::string&>().size() <= kMaxTextBytes &&
           entry.contains("class") && IsShortText(entry["class"], kMaxNameBytes);
  if (!entry.contains("event") || !IsShortText(entry["event"], kMaxNameBytes)) return false;
  const auto params = entry.find("params");
  if (params == entry.end()) return true;
  return params->is_array() && params->size() <= kMaxParameters &&
         std::all_of(params->begin(), params->end(), &IsParameter);
}

std::int64_t Now() {
  return Engine::Clock::UtcNow().UnixMilliseconds();
}

}  // namespace

AnalyticsServiceClient::AnalyticsServiceClient(Settings settings) : settings_(std::move(settings)) {
  Load();
}

AnalyticsServiceClient::~AnalyticsServiceClient() {
  if (dirty_) Save();
}

void AnalyticsServiceClient::LogEvent(std::string_view name,
                                      std::span<const Engine::AnalyticsParameter> parameters) {
  nlohmann::json entry{{"event", name}, {"time", Now()}};
  if (!parameters.empty()) {
    nlohmann::json params = nlohmann::json::array();
    // An array of pairs, unlike an object, keeps the parameters' order and repeated names.
    for (const Engine::AnalyticsParameter& parameter : parameters)
      params.push_back({parameter.name, ValueJson(parameter)});
    entry["params"] = std::move(params);
  }
  Push(entry.dump());
}

void AnalyticsServiceClient::SetCurrentScreen(std::string_view screen_name,
                                              std::string_view screen_class) {
  Push(nlohmann::json{{"screen", screen_name}, {"class", screen_class}, {"time", Now()}}.dump());
}

void AnalyticsServiceClient::Update(double now_seconds) {
  // Finishing comes first so that a successful batch can be followed by the next one in the same
  // call: next_try_ then still holds the time of the last send.
  if (request_ && request_->IsDone()) Finish(now_seconds);
  if (!request_ && !queue_.empty() && now_seconds >= next_try_) Send(now_seconds);
  // At most one write a frame, however many entries came.
  if (dirty_) Save();
}

void AnalyticsServiceClient::Push(std::string entry) {
  queue_.push_back(std::move(entry));
  // With a cap of 500 and 50 entries on their way, the 501st entry pushes out the oldest and
  // leaves in_flight_ at 49, so Finish erases 49 entries and spares the newer one that was not
  // sent.
  while (queue_.size() > settings_.max_queued) {
    queue_.pop_front();
    ++dropped_;
    // The batch on its way no longer owns the dropped entry.
    if (in_flight_ > 0) --in_flight_;
  }
  dirty_ = true;
}

void AnalyticsServiceClient::Send(double now_seconds) {
  in_flight_ = std::min(settings_.batch_size, queue_.size());
  std::string events = "[";
  for (std::size_t i = 0; i < in_flight_; ++i) {
    if (i > 0) events += ',';
    events += queue_[i];
  }
  events += ']';
  const nlohmann::json head{{"app", Engine::Application::Identifier()},
                            {"version", Engine::Application::Version()},
                            {"sent", Now()}};
  std::string body = head.dump();
  // Queued entries are JSON text already, so they are spliced in without parsing: the head loses
  // its closing brace, and {"app":"a"} becomes {"app":"a","events":[...]}.
  body.pop_back();
  body += ",\"events\":" + events + "}";
  request_ = Engine::Http::Post(settings_.endpoint, std::move(body), "application/json",
                                settings_.request_timeout_seconds);
  next_try_ = now_seconds;
}

void AnalyticsServiceClient::Finish(double now_seconds) {
  const bool ok =
      !request_->HasError() && request_->StatusCode() >= 200 && request_->StatusCode() < 300;
  if (ok) {
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(in_flight_));
    sent_ += in_flight_;
    failures_ = 0;
    dirty_ = true;
  } else {
    // Only the first failure in a row is logged; a success sets the count back to 0.
    if (failures_ == 0)
      Engine::Log::Warning(std::string(kTag) + "events not sent, kept for later: " +
                           (request_->HasError()
                                ? request_->Error()
                                : "status " + std::to_string(request_->StatusCode())));
    ++failures_;
    // The wait doubles from first_retry_seconds: with the defaults it is 5, 10, 20 and so on to
    // 160 after the sixth failure, then 320 is cut to 300. Limiting the exponent to 16 keeps the
    // power small however long the failures last.
    const double wait = settings_.first_retry_seconds * std::pow(2.0, std::min(failures_ - 1, 16));
    next_try_ = now_seconds + std::min(wait, settings_.max_retry_seconds);
  }
  request_.reset();
  in_flight_ = 0;
}

void AnalyticsServiceClient::Load() {
  if (settings_.queue_file.empty()) return;
  std::string text;
  const auto read = Engine::RegularFile::Read(settings_.queue_file, kMaxFileBytes, text);
  if (read.outcome == Engine::RegularFile::Outcome::Missing) return;
  if (read.outcome != Engine::RegularFile::Outcome::Read) {
    Engine::Log::Warning(std::string(kTag) + "unsent events not read: " + read.error);
    return;
  }
  const auto parsed = Engine::Json::Parse(text);
  if (!parsed || !parsed->is_array()) {
    Engine::Log::Warning(std::string(kTag) +
                         "unsent events not read: " + settings_.queue_file.string() +
                         " is not a list of events" + (parsed ? "" : ": " + parsed.Error()));
    return;
  }
  std::size_t skipped = 0;
  for (const nlohmann::json& entry : *parsed) {
    if (IsEntry(entry))
      queue_.push_back(entry.dump());
    else
      ++skipped;
  }
  if (skipped > 0)
    Engine::Log::Warning(std::string(kTag) + settings_.queue_file.string() + ": " +
                         std::to_string(skipped) + " malformed entries left out");
  // The file can hold more entries than the cap allows, for example after max_queued was lowered;
  // the oldest go first, as in Push.
  while (queue_.size() > settings_.max_queued) {
    queue_.pop_front();
    ++dropped_;
  }
}

void AnalyticsServiceClient::Save() {
  dirty_ = false;
  if (settings_.queue_file.empty()) return;
  // The newest entries that fit the cap: the file must stay readable on the next start.
  std::size_t first = queue_.size();
  // Two bytes for the brackets, then one per entry for its comma. This counts one comma too many,
  // so the estimate does not fall short: entries of 10 and 20 bytes count as 34 while the text has
  // 33.
  std::size_t bytes = 2;
  while (first > 0 && bytes + queue_[first - 1].size() + 1 <= kMaxFileBytes)
    bytes += queue_[--first].size() + 1;
  std::string text = "[";
  for (std::size_t i = first; i < queue_.size(); ++i) {
    if (i > first) text += ',';
    text += queue_[i];
  }
  text += ']';
  const Engine::FileStatus written = Engine::AtomicFile::Write(settings_.queue_file, text);
  // Save runs after each change, so a lasting write failure is reported once, until a write
  // succeeds again.
  if (!written && !save_failed_)
    Engine::Log::Warning(std::string(kTag) + "unsent events not kept: " + written.Error());
  save_failed_ = !written;
}

}  // namespace TOLM
