/*
 * Plays queued responses to started requests, with updates as the only clock. Start stores a
 * request as pending; each Update advances it by one frame, looks for a matching response, and
 * then reports progress, fails, redirects or completes it. A redirect sends the request back to
 * the matching step under its new address. Finished requests are dropped in the same pass.
 */
#include "engine/net/FakeHttpTransport.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr double kSecondsPerFrame = 1.0 / 60.0;

bool TimedOut(const HttpLimits& limits, const HttpRequest& request, int frames) {
  const double timeout = limits.TimeoutFor(request.TimeoutSeconds());
  // A time-out of 1 s is reached at the 60th update; zero or less means the request never times
  // out.
  return timeout > 0 && frames * kSecondsPerFrame >= timeout;
}

}  // namespace

FakeHttpTransport::FakeHttpTransport(HttpLimits limits) : limits_(limits) {}

FakeHttpTransport::~FakeHttpTransport() {
  // Callers share ownership of their requests and may still poll them, so each one left needs an
  // ending.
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

void FakeHttpTransport::Redirect(std::string url_prefix, std::string location, int delay_frames) {
  Response response;
  response.status = 302;
  response.location = std::move(location);
  response.delay_frames = delay_frames;
  Queue(std::move(url_prefix), std::move(response));
}

void FakeHttpTransport::FailPending(const std::string& message) {
  // Fail leaves a request that is already done unchanged, so its result is kept.
  for (Pending& pending : pending_) pending.request->Fail(message);
  pending_.clear();
}

void FakeHttpTransport::Start(std::shared_ptr<HttpRequest> request) {
  requested_.push_back(request->Url());
  // Copied before request is moved from below. Follow changes only this copy; the request keeps
  // its first URL.
  std::string url = request->Url();
  pending_.push_back(Pending{std::move(request), std::move(url), std::nullopt, 0, 0, 0});
}

void FakeHttpTransport::Update() {
  std::erase_if(pending_, [this](Pending& pending) { return Advance(pending); });
}

std::optional<FakeHttpTransport::Response> FakeHttpTransport::TakeResponseFor(
    const std::string& url) {
  // The first match in queue order wins, not the longest prefix, so queue specific prefixes ahead
  // of general ones.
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
  // A request disposed by its caller leaves here without using up a queued response.
  if (request.IsDone()) return true;
  ++pending.frames;
  // Searched again on each update until found, so a response may be queued after the request
  // started.
  if (!pending.response) pending.response = TakeResponseFor(pending.url);
  if (pending.response) Answer(pending);
  // Ignored when the answer came in this update.
  if (TimedOut(limits_, request, pending.frames)) request.Fail(std::string(HttpLimits::kTimeout));
  return request.IsDone();
}

void FakeHttpTransport::Answer(Pending& pending) {
  Response& response = *pending.response;
  // With a delay of 2 and a body of 100 bytes, the matching update reports 0, the next reports 50,
  // and the third completes. A delay of 0 skips the progress branch and with it the division.
  const int elapsed = pending.frames_answering++;
  if (elapsed < response.delay_frames) {
    const std::uint64_t size = response.body.size();
    pending.request->ReportProgress(size * elapsed / response.delay_frames, size);
  } else if (!response.network_error.empty()) {
    pending.request->Fail(std::move(response.network_error));
  } else if (!response.location.empty()) {
    // Passed as its own string, since Follow resets the response that held it.
    Follow(pending, std::string(std::move(response.location)));
  } else if (response.body.size() > limits_.max_response_bytes) {
    pending.request->Fail(HttpLimits::TooLarge(limits_.max_response_bytes));
  } else {
    pending.request->Complete(response.status, std::move(response.body));
  }
}

void FakeHttpTransport::Follow(Pending& pending, const std::string& location) {
  // Compared with the current address; as every hop keeps the scheme, this is also the first
  // request's scheme.
  if (HttpLimits::SchemeOf(location) != HttpLimits::SchemeOf(pending.url))
    return pending.request->Fail(HttpLimits::RedirectRefused(pending.url, location));
  // With a limit of 10, the tenth redirect is followed and the eleventh fails.
  if (++pending.redirects > limits_.max_redirects)
    return pending.request->Fail(std::string(HttpLimits::kTooManyRedirects));
  // The next update looks for the answer at the new address.
  pending.url = location;
  pending.response.reset();
  // The next response's delay starts from zero, but frames runs on, so the time-out covers the
  // whole redirect chain.
  pending.frames_answering = 0;
}

}  // namespace Engine
