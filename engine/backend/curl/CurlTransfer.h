#pragma once
#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/backend/curl/CurlTransport.h"

namespace Engine {

// One request's easy handle, attached to a multi handle for as long as this lives.
class CurlTransfer {
 public:
  CurlTransfer(CURLM* multi, std::shared_ptr<HttpRequest> request,
               const CurlTransport::Settings& settings);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  // False when curl refused the request; it has failed then.
  bool IsAttached() const { return attached_; }
  HttpRequest& Request() { return *request_; }
  void ReportProgress();
  void Finish(CURLcode result);

  static CurlTransfer* From(CURL* easy);

 private:
  bool Configure(const CurlTransport::Settings& settings);
  template <class Set>
  void ConfigurePost(const Set& set);
  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self);
  std::string FailureText(CURLcode result) const;
  std::string TimeoutText() const;

  CURLM* multi_;
  CURL* easy_;
  std::shared_ptr<HttpRequest> request_;
  HttpLimits limits_;
  std::string body_;
  bool too_large_ = false;
  std::chrono::steady_clock::time_point started_;
  curl_slist* headers_ = nullptr;
  char error_[CURL_ERROR_SIZE] = {};
  bool attached_ = false;
};

}  // namespace Engine
