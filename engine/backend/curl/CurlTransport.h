#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/HttpLimits.h"
#include "engine/net/HttpTransport.h"

namespace Engine {

// Real HTTP on the curl multi interface, driven from the frame loop without waiting.
// Supports: GET and POST over http and https only, redirects that keep the scheme, peer and host
// verification, a user agent, the limits of HttpLimits, downloaded/total bytes, cancel on
// dispose.
// Curl headers stay out of this file so callers above the backends can include it.
class CurlTransport final : public HttpTransport {
 public:
  struct Settings {
    std::string user_agent = "Flumo";
    // Empty: the system's certificate store.
    std::string ca_bundle_path;
    HttpLimits limits;
  };

  CurlTransport();
  explicit CurlTransport(Settings settings);
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  void Start(std::shared_ptr<HttpRequest> request) override;
  void Update() override;

  // Transfers still held, including disposed ones not yet released by Update.
  std::size_t ActiveCount() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Engine
