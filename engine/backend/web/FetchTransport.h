#pragma once
#include <list>
#include <memory>

#include "engine/net/HttpLimits.h"
#include "engine/net/HttpTransport.h"

struct emscripten_fetch_t;

namespace Engine {

// HTTP through the browser's fetch: GET, or POST for a request with a body, answered between
// frames, with the time-out and the size limit of HttpLimits; redirects, connect time-outs and
// certificates are the browser's. Main thread only.
class FetchTransport final : public HttpTransport {
 public:
  explicit FetchTransport(HttpLimits limits = {});
  ~FetchTransport() override;
  FetchTransport(const FetchTransport&) = delete;
  FetchTransport& operator=(const FetchTransport&) = delete;

  void Start(std::shared_ptr<HttpRequest> request) override;
  void Update() override;

 private:
  struct Transfer {
    FetchTransport* owner = nullptr;
    std::shared_ptr<HttpRequest> request;
    emscripten_fetch_t* fetch = nullptr;
    double deadline_ms = 0;
  };

  static void OnSuccess(emscripten_fetch_t* fetch);
  static void OnError(emscripten_fetch_t* fetch);
  static void OnProgress(emscripten_fetch_t* fetch);
  static void Close(Transfer& transfer);

  HttpLimits limits_;
  std::list<Transfer> transfers_;
};

}  // namespace Engine
