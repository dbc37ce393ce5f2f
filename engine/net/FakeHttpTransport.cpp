#include "engine/net/FakeHttpTransport.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr double kSecondsPerFrame = 1.0 / 60.0;

bool TimedOut(const HttpRequest& request, int frames) {
  return request.TimeoutSeconds() > 0 && frames * kSecondsPerFrame >= request.TimeoutSeconds();
}

}  // namespace

FakeHttpTransport::~FakeHttpTransport() {
  FailPending("HTTP transport shut down");
}

void FakeHttpTransport::Queue(std::string url_prefix, Response response) {
  queued_.push_back({std::move(url_prefix), std::move(response)});
}

void FakeHttpTransport::Respond(std::string url_prefix, int status, std::string body,
                                int delay_frames) {
  Response response;
  response.status = status;
  response.body = std::move(body);
  response.delay_frames = delay_frames;
  Queue(std::move(url_prefix), std::move(response));
}

void FakeHttpTransport::FailNetwork(std::string url_prefix, std::string message, int delay_frames) {
  Response response;
  response.status = 0;
  response.network_error = std::move(message);
  response.delay_frames = delay_frames;
  Queue(std::move(url_prefix), std::move(response));
}

void FakeHttpTransport::FailPending(const std::string& message) {
  for (Pending& pending : pending_) pending.request->Fail(message);
  pending_.clear();
}

void FakeHttpTransport::Start(std::shared_ptr<HttpRequest> request) {
  requested_.push_back(request->Url());
  pending_.push_back(Pending{std::move(request), std::nullopt, 0, 0});
}

void FakeHttpTransport::Update() {
  std::erase_if(pending_, [this](Pending& pending) { return Advance(pending); });
}

std::optional<FakeHttpTransport::Response> FakeHttpTransport::TakeResponseFor(
    const std::string& url) {
  const auto match = std::find_if(queued_.begin(), queued_.end(), [&](const Queued& queued) {
    return url.starts_with(queued.prefix);
  });
  if (match == queued_.end()) return std::nullopt;
  Response response = std::move(match->response);
  queued_.erase(match);
  return response;
}

bool FakeHttpTransport::Advance(Pending& pending) {
  HttpRequest& request = *pending.request;
  if (request.IsDone()) return true;
  ++pending.frames;
  if (!pending.response) pending.response = TakeResponseFor(request.Url());
  if (pending.response) Answer(pending);
  // Ignored when the answer came in this update.
  if (TimedOut(request, pending.frames)) request.Fail("Request timeout");
  return request.IsDone();
}

void FakeHttpTransport::Answer(Pending& pending) {
  Response& response = *pending.response;
  const int elapsed = pending.frames_answering++;
  if (elapsed < response.delay_frames) {
    const std::uint64_t size = response.body.size();
    pending.request->ReportProgress(size * elapsed / response.delay_frames, size);
  } else if (!response.network_error.empty()) {
    pending.request->Fail(std::move(response.network_error));
  } else {
    pending.request->Complete(response.status, std::move(response.body));
  }
}

}  // namespace Engine
