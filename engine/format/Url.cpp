/*
 * Escapes text for use in URLs, joins escaped pairs into a query, and checks whether text is an
 * absolute https URL. The check narrows step by step: forbidden characters anywhere, then the
 * scheme, then the authority up to the first "/", "?" or "#". It looks at form only and resolves
 * nothing.
 */
#include "engine/format/Url.h"

#include <algorithm>

#include "engine/format/Ascii.h"

namespace Engine::Url {
namespace {

constexpr bool IsUnreserved(char c) {
  return Ascii::IsAlpha(c) || Ascii::IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

constexpr bool IsSpaceOrControl(char c) {
  // A plain char may be signed, and bytes from 0x80 up would then compare as negative and count as
  // control characters.
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7F;
}

// Host and port of "[user@]host[:port]"; an IPv6 host keeps its brackets.
bool IsValidAuthority(std::string_view authority) {
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
    authority.remove_prefix(at + 1);
  // The colons inside an IPv6 address must not start the port: "[::1]:8080" splits into "[::1]"
  // and ":8080". Without a port the search may give npos, which the min below turns into an empty
  // rest.
  const std::size_t host_end =
      authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':');
  if (host_end == 0) return false;  // also an unclosed "[": npos + 1
  const std::string_view host = authority.substr(0, host_end);
  const std::string_view rest = authority.substr(std::min(host_end, authority.size()));
  if (host.empty() || host == "[]") return false;
  if (rest.empty()) return true;
  const std::string_view port = rest.substr(1);
  // An empty port, as in "host:", passes because all_of holds for no characters.
  return rest.front() == ':' && std::all_of(port.begin(), port.end(), Ascii::IsDigit);
}

}  // namespace

std::string Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (IsUnreserved(c)) {
      escaped += c;
      continue;
    }
    const auto byte = static_cast<unsigned char>(c);
    escaped += '%';
    escaped += kHex[byte >> 4];
    escaped += kHex[byte & 0xF];
  }
  return escaped;
}

std::string BuildQuery(std::span<const QueryParam> params) {
  std::string query;
  for (const QueryParam& param : params) {
    // Even a parameter with an empty name and value adds "=", so the query is empty only before
    // the first one.
    if (!query.empty()) query += '&';
    query += Escape(param.name);
    query += '=';
    query += Escape(param.value);
  }
  return query;
}

bool IsAbsoluteHttps(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (std::any_of(url.begin(), url.end(), IsSpaceOrControl)) return false;
  if (!Ascii::EqualsIgnoreCase(url.substr(0, kScheme.size()), kScheme)) return false;
  url.remove_prefix(kScheme.size());
  return IsValidAuthority(url.substr(0, url.find_first_of("/?#")));
}

}  // namespace Engine::Url
