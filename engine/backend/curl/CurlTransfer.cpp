#include "engine/backend/curl/CurlTransfer.h"

#include <utility>

namespace Engine {

CurlTransfer::CurlTransfer(CURLM* multi, std::shared_ptr<HttpRequest> request,
                           const CurlTransport::Settings& settings)
    : multi_(multi), easy_(curl_easy_init()), request_(std::move(request)) {
  if (easy_ == nullptr || !Configure(settings)) {
    request_->Fail(error_[0] != '\0' ? error_ : "Cannot set up the HTTP request");
    return;
  }
  const CURLMcode added = curl_multi_add_handle(multi_, easy_);
  if (added != CURLM_OK) {
    request_->Fail(curl_multi_strerror(added));
    return;
  }
  attached_ = true;
}

CurlTransfer::~CurlTransfer() {
  if (attached_) curl_multi_remove_handle(multi_, easy_);
  curl_easy_cleanup(easy_);
}

bool CurlTransfer::Configure(const CurlTransport::Settings& settings) {
  bool ok = curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, error_) == CURLE_OK;
  const auto set = [&](CURLoption option, auto value) {
    ok = ok && curl_easy_setopt(easy_, option, value) == CURLE_OK;
  };
  set(CURLOPT_URL, request_->Url().c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, settings.max_redirects);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_USERAGENT, settings.user_agent.c_str());
  // Time-outs must not raise signals in a process that also runs a game loop.
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Write);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_PRIVATE, this);
  if (!settings.ca_bundle_path.empty()) set(CURLOPT_CAINFO, settings.ca_bundle_path.c_str());
  if (request_->TimeoutSeconds() > 0)
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_->TimeoutSeconds() * 1000.0));
  return ok;
}

std::size_t CurlTransfer::Write(char* data, std::size_t size, std::size_t count, void* self) {
  static_cast<CurlTransfer*>(self)->body_.append(data, size * count);
  return size * count;
}

CurlTransfer* CurlTransfer::From(CURL* easy) {
  CurlTransfer* transfer = nullptr;
  curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
  return transfer;
}

void CurlTransfer::ReportProgress() {
  curl_off_t length = -1;
  curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  request_->ReportProgress(body_.size(), length > 0 ? static_cast<std::uint64_t>(length) : 0);
}

void CurlTransfer::Finish(CURLcode result) {
  if (result == CURLE_OPERATION_TIMEDOUT) return request_->Fail("Request timeout");
  if (result != CURLE_OK)
    return request_->Fail(error_[0] != '\0' ? error_ : curl_easy_strerror(result));
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  ReportProgress();
  request_->Complete(static_cast<int>(status), std::move(body_));
}

}  // namespace Engine
