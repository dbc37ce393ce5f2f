/*
 * Builds the error texts shared by transports and extracts the scheme they compare when deciding
 * on a redirect.
 */
#include "engine/net/HttpLimits.h"

#include <algorithm>
#include <cctype>

namespace Engine {

std::string HttpLimits::TooLarge(std::uint64_t max_bytes) {
  return "Response larger than " + std::to_string(max_bytes) + " bytes";
}

std::string HttpLimits::RedirectRefused(std::string_view from_url, std::string_view to_url) {
  return "Redirect from " + SchemeOf(from_url) + " to " + std::string(to_url) +
         " refused: redirects keep the scheme";
}

std::string HttpLimits::SchemeOf(std::string_view url) {
  const std::size_t end = url.find("://");
  if (end == std::string_view::npos) return "https";
  std::string scheme(url.substr(0, end));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

}  // namespace Engine
