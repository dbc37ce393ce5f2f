#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Bounds every transport keeps, and the network errors a request ends with when it hits one,
// so tests of callers against the fake transport see what the real one reports.
struct HttpLimits {
  // Larger answers end as a network error; what callers fetch (text tables, settings
  // documents, a store page) is far smaller.
  std::uint64_t max_response_bytes = 16ull * 1024 * 1024;
  // Redirects keep the scheme of the first request, so https never falls back to plain http.
  int max_redirects = 10;
  double connect_timeout_seconds = 15;
  // For requests that set no time-out of their own; <= 0: none.
  double default_timeout_seconds = 120;
  // A transfer slower than this for the whole window is given up. 0 bytes: no such check.
  std::uint64_t low_speed_bytes_per_second = 16;
  double low_speed_seconds = 30;

  static constexpr std::string_view kTimeout = "Request timeout";
  static constexpr std::string_view kConnectTimeout = "Connect timeout";
  static constexpr std::string_view kTooSlow = "Transfer too slow";
  static constexpr std::string_view kTooManyRedirects = "Too many redirects";

  static std::string TooLarge(std::uint64_t max_bytes);
  static std::string RedirectRefused(std::string_view from_url, std::string_view to_url);
  // Lower case; "https" for an address without one, as transports then assume https.
  static std::string SchemeOf(std::string_view url);

  // The request's own time-out, else the default one.
  double TimeoutFor(double request_timeout_seconds) const {
    return request_timeout_seconds > 0 ? request_timeout_seconds : default_timeout_seconds;
  }
};

}  // namespace Engine
