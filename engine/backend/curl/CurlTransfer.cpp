#include "engine/backend/curl/CurlTransfer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Engine {
namespace {

long Milliseconds(double seconds) {
  return static_cast<long>(seconds * 1000.0);
}

}  // namespace

CurlTransfer::CurlTransfer(CURLM* multi, std::shared_ptr<HttpRequest> request,
                           const CurlTransport::Settings& settings)
    : multi_(multi),
      easy_(curl_easy_init()),
      request_(std::move(request)),
      limits_(settings.limits),
      started_(std::chrono::steady_clock::now()) {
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
  curl_slist_free_all(headers_);
}

bool CurlTransfer::Configure(const CurlTransport::Settings& settings) {
  bool ok = curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, error_) == CURLE_OK;
  const auto set = [&](CURLoption option, auto value) {
    ok = ok && curl_easy_setopt(easy_, option, value) == CURLE_OK;
  };
  set(CURLOPT_URL, request_->Url().c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_DEFAULT_PROTOCOL, "https");
  // Following https to plain http would hand a secure request's answer to anyone on the way.
  set(CURLOPT_REDIR_PROTOCOLS_STR,
      HttpLimits::SchemeOf(request_->Url()) == "http" ? "http" : "https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, static_cast<long>(limits_.max_redirects));
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_USERAGENT, settings.user_agent.c_str());
  // Time-outs must not raise signals in a process that also runs a game loop.
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Write);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_PRIVATE, this);
  if (!settings.ca_bundle_path.empty()) set(CURLOPT_CAINFO, settings.ca_bundle_path.c_str());
  if (request_->IsPost()) ConfigurePost(set);
  // An announced length over the cap ends the transfer before the body; Write catches the rest.
  const std::uint64_t widest = std::numeric_limits<curl_off_t>::max();
  set(CURLOPT_MAXFILESIZE_LARGE,
      static_cast<curl_off_t>(std::min(limits_.max_response_bytes, widest)));
  if (limits_.connect_timeout_seconds > 0)
    set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits_.connect_timeout_seconds));
  const double timeout = limits_.TimeoutFor(request_->TimeoutSeconds());
  if (timeout > 0) set(CURLOPT_TIMEOUT_MS, Milliseconds(timeout));
  if (limits_.low_speed_bytes_per_second > 0 && limits_.low_speed_seconds > 0) {
    set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits_.low_speed_bytes_per_second));
    // Curl counts this window in whole seconds.
    set(CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(limits_.low_speed_seconds)));
  }
  return ok;
}

template <class Set>
void CurlTransfer::ConfigurePost(const Set& set) {
  // The request owns the body for as long as this transfer lives, so curl need not copy it.
  set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_->Body().size()));
  set(CURLOPT_POSTFIELDS, request_->Body().c_str());
  const std::string header = "Content-Type: " + request_->ContentType();
  headers_ = curl_slist_append(headers_, header.c_str());
  set(CURLOPT_HTTPHEADER, headers_);
}

std::size_t CurlTransfer::Write(char* data, std::size_t size, std::size_t count, void* self) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  const std::size_t bytes = size * count;
  if (transfer.body_.size() + bytes > transfer.limits_.max_response_bytes) {
    transfer.too_large_ = true;
    // Fewer bytes than given make curl abort the transfer.
    return 0;
  }
  transfer.body_.append(data, bytes);
  return bytes;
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
  if (result != CURLE_OK) return request_->Fail(FailureText(result));
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  ReportProgress();
  request_->Complete(static_cast<int>(status), std::move(body_));
}

std::string CurlTransfer::FailureText(CURLcode result) const {
  long redirects = 0;
  curl_easy_getinfo(easy_, CURLINFO_REDIRECT_COUNT, &redirects);
  const char* target = nullptr;
  curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &target);
  switch (result) {
    case CURLE_OPERATION_TIMEDOUT:
      return TimeoutText();
    case CURLE_FILESIZE_EXCEEDED:
      return HttpLimits::TooLarge(limits_.max_response_bytes);
    case CURLE_WRITE_ERROR:
      if (too_large_) return HttpLimits::TooLarge(limits_.max_response_bytes);
      break;
    case CURLE_TOO_MANY_REDIRECTS:
      return std::string(HttpLimits::kTooManyRedirects);
    case CURLE_UNSUPPORTED_PROTOCOL:
      // The first address passed the protocol check, so a later one was refused.
      if (redirects > 0 && target != nullptr)
        return HttpLimits::RedirectRefused(request_->Url(), target);
      break;
    default:
      break;
  }
  return error_[0] != '\0' ? error_ : curl_easy_strerror(result);
}

std::string CurlTransfer::TimeoutText() const {
  // Curl reports every time-out alike; which limit ended the transfer follows from the clock.
  // Curl counts in whole milliseconds of its own clock, so it may end a little early on ours.
  constexpr double kSlackSeconds = 0.05;
  const double overall = limits_.TimeoutFor(request_->TimeoutSeconds());
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started_;
  if (overall > 0 && elapsed.count() + kSlackSeconds >= overall)
    return std::string(HttpLimits::kTimeout);
  curl_off_t connected = 0;
  curl_easy_getinfo(easy_, CURLINFO_CONNECT_TIME_T, &connected);
  return std::string(connected == 0 ? HttpLimits::kConnectTimeout : HttpLimits::kTooSlow);
}

}  // namespace Engine
