#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpLimits.h"
#include "engine/net/HttpTransport.h"

namespace Engine {

// Deterministic transport for tests. Queued responses answer requests whose URL starts with
// their prefix, each response once, in queue order. A request with no matching response
// stays pending until its time-out. Time runs at one update per 1/60 s for time-outs.
// Keeps the limits of the real transport: the response-size cap, the default time-out and
// redirects that keep the scheme, with the same error texts.
class FakeHttpTransport final : public HttpTransport {
 public:
  struct Response {
    int status = 200;
    std::string body;
    // Non-empty: the request fails as a network error with this message.
    std::string network_error;
    // Updates between the one that matches the request and the one that answers it.
    int delay_frames = 0;
    // Non-empty: a redirect to this absolute address, answered by the queue in turn.
    std::string location;
  };

  explicit FakeHttpTransport(HttpLimits limits = {});
  ~FakeHttpTransport() override;

  void Queue(std::string url_prefix, Response response);
  void Respond(std::string url_prefix, int status, std::string body, int delay_frames = 0);
  void FailNetwork(std::string url_prefix, std::string message, int delay_frames = 0);
  void Redirect(std::string url_prefix, std::string location, int delay_frames = 0);
  // Fails every pending request now.
  void FailPending(const std::string& message);

  // Every URL started, in order.
  const std::vector<std::string>& RequestedUrls() const { return requested_; }
  std::size_t PendingCount() const { return pending_.size(); }
  std::size_t QueuedCount() const { return queued_.size(); }

  void Start(std::shared_ptr<HttpRequest> request) override;
  void Update() override;

 private:
  struct Queued {
    std::string prefix;
    Response response;
  };
  struct Pending {
    std::shared_ptr<HttpRequest> request;
    // Where the request is now, after the redirects followed so far.
    std::string url;
    std::optional<Response> response;
    int frames = 0;
    int frames_answering = 0;
    int redirects = 0;
  };

  std::optional<Response> TakeResponseFor(const std::string& url);
  // True when the request is finished.
  bool Advance(Pending& pending);
  void Answer(Pending& pending);
  void Follow(Pending& pending, const std::string& location);

  HttpLimits limits_;
  std::vector<Queued> queued_;
  std::vector<Pending> pending_;
  std::vector<std::string> requested_;
};

}  // namespace Engine
