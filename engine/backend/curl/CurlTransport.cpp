/*
 * Runs HTTP requests side by side on one curl multi handle. Start wraps a request in a transfer
 * that joins the handle; Update moves all transfers on, hands finished results to their requests
 * and drops the transfers whose requests are done. Nothing progresses between calls to Update.
 */
#include "engine/backend/curl/CurlTransport.h"

#include <curl/curl.h>

#include <utility>
#include <vector>

#include "engine/backend/curl/CurlTransfer.h"

namespace Engine {

struct CurlTransport::State {
  Settings settings;
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<CurlTransfer>> transfers;

  void ReleaseDone() {
    std::erase_if(transfers, [](const auto& transfer) { return transfer->Request().IsDone(); });
  }
};

CurlTransport::CurlTransport() : CurlTransport(Settings{}) {}

CurlTransport::CurlTransport(Settings settings) : state_(std::make_unique<State>()) {
  // Reference-counted by curl, so each transport may pair its own init and cleanup.
  curl_global_init(CURL_GLOBAL_DEFAULT);
  state_->settings = std::move(settings);
  state_->multi = curl_multi_init();
}

CurlTransport::~CurlTransport() {
  for (const auto& transfer : state_->transfers)
    transfer->Request().Fail("HTTP transport shut down");
  // Each transfer takes its easy handle off the multi handle as it dies, so they must go before
  // the multi handle does.
  state_->transfers.clear();
  curl_multi_cleanup(state_->multi);
  curl_global_cleanup();
}

void CurlTransport::Start(std::shared_ptr<HttpRequest> request) {
  auto transfer =
      std::make_unique<CurlTransfer>(state_->multi, std::move(request), state_->settings);
  // A transfer that could not attach has already failed its request, so it is simply dropped.
  if (transfer->IsAttached()) state_->transfers.push_back(std::move(transfer));
}

void CurlTransport::Update() {
  // Disposed requests are done: their handles go before curl touches them again.
  state_->ReleaseDone();
  if (state_->transfers.empty()) return;
  int running = 0;
  curl_multi_perform(state_->multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(state_->multi, &left)) {
    if (message->msg == CURLMSG_DONE)
      CurlTransfer::From(message->easy_handle)->Finish(message->data.result);
  }
  for (const auto& transfer : state_->transfers) transfer->ReportProgress();
  // Drops the transfers that finished in this very call, so ActiveCount no longer includes them.
  state_->ReleaseDone();
}

std::size_t CurlTransport::ActiveCount() const {
  return state_->transfers.size();
}

}  // namespace Engine
