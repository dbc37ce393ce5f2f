#pragma once
#include <memory>

#include "engine/net/HttpRequest.h"

namespace Engine {

// What a backend implements to carry requests. Main thread only.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  // Takes an unfinished request and answers it during later updates, or at once when it
  // cannot be started. A transport that goes away fails what it still holds.
  virtual void Start(std::shared_ptr<HttpRequest> request) = 0;
  // Once per frame; never blocks. Drops disposed requests.
  virtual void Update() = 0;
};

}  // namespace Engine
