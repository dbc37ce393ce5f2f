/*
 * Holds the installed transport and forwards to it: Get and Post build a shared request, start it
 * and return it for polling, and Update lets the transport make progress.
 */
#include "engine/net/Http.h"

#include <utility>

#include "engine/net/NullHttpTransport.h"

namespace Engine {
namespace {

std::shared_ptr<HttpTransport>& Current() {
  static std::shared_ptr<HttpTransport> transport = std::make_shared<NullHttpTransport>();
  return transport;
}

}  // namespace

std::shared_ptr<HttpRequest> Http::Get(std::string url, double timeout_seconds) {
  auto request = std::make_shared<HttpRequest>(std::move(url), timeout_seconds);
  // The request may already be done when this returns, as with the null transport.
  Current()->Start(request);
  return request;
}

std::shared_ptr<HttpRequest> Http::Post(std::string url, std::string body, std::string content_type,
                                        double timeout_seconds) {
  auto request = std::make_shared<HttpRequest>(std::move(url), timeout_seconds);
  // Must come before Start, which may send or finish the request at once.
  request->SetBody(std::move(body), std::move(content_type));
  Current()->Start(request);
  return request;
}

void Http::Update() {
  Current()->Update();
}

void Http::SetTransport(std::shared_ptr<HttpTransport> transport) {
  // Swap first so the old transport's shutdown does not run while it is still current.
  std::shared_ptr<HttpTransport> old = std::move(Current());
  // Null is replaced by a fresh NullHttpTransport, because the other methods dereference Current()
  // unchecked.
  Current() = transport ? std::move(transport) : std::make_shared<NullHttpTransport>();
}

}  // namespace Engine
