#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/HttpTransport.h"

namespace Engine {

// Real HTTP on the curl multi interface, driven from the frame loop without waiting.
// Supports: GET over http and https only, redirects, peer and host verification,
// a user agent, time-outs, downloaded/total bytes, cancel on dispose.
// Curl headers stay out of this file so callers above the backends can include it.
class CurlTransport final : public HttpTransport {
 public:
  struct Settings {
    std::string user_agent = "Flumo";
    // Empty: the system's certificate store.
    std::string ca_bundle_path;
    long max_redirects = 10;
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
