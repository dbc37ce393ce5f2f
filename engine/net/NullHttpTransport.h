#pragma once
#include "engine/net/HttpTransport.h"

namespace Engine {

// Used while no backend is installed: every request fails at once, so nothing waits forever.
class NullHttpTransport final : public HttpTransport {
 public:
  void Start(std::shared_ptr<HttpRequest> request) override;
  void Update() override {}
};

}  // namespace Engine
