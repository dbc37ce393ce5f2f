#pragma once
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransport.h"

namespace Engine {

// Entry point for HTTP: starts requests on the installed transport and polls it once per
// frame from the frame loop. Main thread only.
class Http {
 public:
  // timeout_seconds <= 0 takes the transport's default time-out (HttpLimits).
  static std::shared_ptr<HttpRequest> Get(std::string url, double timeout_seconds = 0);
  static std::shared_ptr<HttpRequest> Post(std::string url, std::string body,
                                           std::string content_type, double timeout_seconds = 0);
  static void Update();
  // nullptr puts back the transport that fails every request.
  static void SetTransport(std::shared_ptr<HttpTransport> transport);
};

}  // namespace Engine
