/*
 * Moves a request from pending to done exactly once. Complete and Fail both check done_ first, so
 * whichever comes first decides the result and later calls change nothing.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <utility>

namespace Engine {

HttpRequest::HttpRequest(std::string url, double timeout_seconds)
    : url_(std::move(url)), timeout_seconds_(timeout_seconds) {}

void HttpRequest::SetBody(std::string body, std::string content_type) {
  post_ = true;
  body_ = std::move(body);
  content_type_ = std::move(content_type);
}

float HttpRequest::Progress() const {
  if (done_) return 1.0f;
  if (content_length_ == 0) return 0.0f;
  // Servers may send more than they announced.
  const double ratio = static_cast<double>(downloaded_) / static_cast<double>(content_length_);
  // 150 bytes received of 100 announced still gives 1.
  return static_cast<float>(std::min(ratio, 1.0));
}

void HttpRequest::Dispose() {
  // Fail runs only on a pending request, but disposed_ is set either way.
  if (!done_) Fail("Request disposed");
  disposed_ = true;
}

void HttpRequest::ReportProgress(std::uint64_t downloaded, std::uint64_t content_length) {
  if (done_) return;
  downloaded_ = downloaded;
  content_length_ = content_length;
}

void HttpRequest::Complete(int status, std::string text) {
  if (done_) return;
  done_ = true;
  status_ = status;
  text_ = std::move(text);
  downloaded_ = text_.size();
  // A length announced earlier is kept, even if the text turned out to differ in size.
  if (content_length_ == 0) content_length_ = downloaded_;
  // The text stays readable and network_error_ stays false, which makes this a protocol error.
  if (status >= 400) error_ = "HTTP " + std::to_string(status);
}

void HttpRequest::Fail(std::string message) {
  if (done_) return;
  done_ = true;
  network_error_ = true;
  error_ = std::move(message);
}

}  // namespace Engine
