#pragma once
#include <cstdint>
#include <string>

namespace Engine {

// One HTTP GET. Callers poll it once per frame; a transport fills it in.
// Main thread only.
class HttpRequest {
 public:
  // timeout_seconds <= 0 takes the transport's default time-out (HttpLimits).
  explicit HttpRequest(std::string url, double timeout_seconds = 0);

  const std::string& Url() const { return url_; }
  double TimeoutSeconds() const { return timeout_seconds_; }

  // A request with a body is sent as a POST; set it before the request starts.
  void SetBody(std::string body, std::string content_type);
  bool IsPost() const { return post_; }
  const std::string& Body() const { return body_; }
  const std::string& ContentType() const { return content_type_; }

  bool IsDone() const { return done_; }
  bool IsDisposed() const { return disposed_; }
  // No connection, name not resolved, time-out, disposed.
  bool IsNetworkError() const { return network_error_; }
  // The server answered with status 400 or above.
  bool IsProtocolError() const { return done_ && !network_error_ && status_ >= 400; }
  bool HasError() const { return IsNetworkError() || IsProtocolError(); }
  // Empty unless HasError().
  const std::string& Error() const { return error_; }
  // 0 until a response arrived.
  int StatusCode() const { return status_; }
  const std::string& Text() const { return text_; }

  std::uint64_t DownloadedBytes() const { return downloaded_; }
  // 0 while unknown.
  std::uint64_t ContentLength() const { return content_length_; }
  // 0..1; 1 once done, 0 while the length is unknown.
  float Progress() const;

  // Cancels the transfer; the request ends as a network error. Harmless when repeated or
  // after the request is done (the result is kept then).
  void Dispose();

  // Called by transports. Ignored once the request is done.
  void ReportProgress(std::uint64_t downloaded, std::uint64_t content_length);
  void Complete(int status, std::string text);
  void Fail(std::string message);

 private:
  std::string url_;
  double timeout_seconds_;
  bool post_ = false;
  std::string body_;
  std::string content_type_;
  bool done_ = false;
  bool disposed_ = false;
  bool network_error_ = false;
  int status_ = 0;
  std::string text_;
  std::string error_;
  std::uint64_t downloaded_ = 0;
  std::uint64_t content_length_ = 0;
};

}  // namespace Engine
