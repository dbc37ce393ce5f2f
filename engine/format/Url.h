#pragma once
#include <span>
#include <string>
#include <string_view>

namespace Engine::Url {

struct QueryParam {
  std::string_view name;
  std::string_view value;
};

// Percent-encodes every byte but the unreserved A-Z a-z 0-9 - . _ ~ (a space becomes "%20").
std::string Escape(std::string_view text);

// "a=1&b=x%20y": names and values escaped, in the given order.
std::string BuildQuery(std::span<const QueryParam> params);

// Scheme "https" (any case), "://", a non-empty host, a numeric port if any, and no white space or
// control characters anywhere. Decides between downloading and reading a built-in resource.
bool IsAbsoluteHttps(std::string_view url);

}  // namespace Engine::Url
