/*
 * Decides whether an ad entry may be used, from two comma-separated lists: one of entry
 * identifiers and one of system versions. Either match is enough to block. Malformed or empty
 * parts are skipped, so one bad item does not disable the rest of its list.
 */
#include "ads/mediation/EntryBlocking.h"

#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/compat/StdCompat.h"
#include "engine/platform/RemoteConfig.h"
#include "foundation/NativeUtils.h"

namespace TOLM::ADS::Mediation {
namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Empty parts are dropped, so "a,,b," gives "a" and "b". Spaces stay; the callers' loops trim
// them.
std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto comma = text.find(',', start);
    const auto part =
        text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    if (!part.empty()) parts.emplace_back(part);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return parts;
}

// The whole text must be a number: "21x" is refused, not read as 21.
bool ReadNumber(std::string_view text, double& out) {
  const auto [end, error] = Engine::Compat::FromChars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

bool InNetworkList(const std::string& identifier, std::span<const std::string> blacklist) {
  for (const std::string& raw : blacklist) {
    const std::string_view part = Trim(raw);
    if (part.empty()) continue;
    if (part.back() == '*') {
      // The star counts only at the end. A lone "*" leaves an empty prefix, which matches every
      // identifier.
      if (identifier.starts_with(part.substr(0, part.size() - 1))) return true;
    } else if (identifier == part) {
      return true;
    }
  }
  return false;
}

std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

bool InOsList(std::string_view list, float os_version) {
  if (list.empty() || os_version < 0) return false;
  for (const std::string& raw : Split(list)) {
    std::string_view part = Trim(raw);
    if (part.empty()) continue;
    double number = 0;
    if (part.front() == '<' || part.front() == '>') {
      // Bounds are strict: "<21" blocks 20 but not 21. Trimming after the sign also allows "< 21".
      if (!ReadNumber(Trim(part.substr(1)), number)) continue;
      if (part.front() == '<' ? os_version < number : os_version > number) return true;
      continue;
    }
    std::string version(part);
    if (version.find('.') == std::string::npos) version += ".0";
    if (!ReadNumber(version, number)) continue;
    // Exact versions are compared as text with one decimal, which avoids float rounding: "28"
    // becomes "28.0" and matches 28.0f.
    if (version == OneDecimal(os_version)) return true;
  }
  return false;
}

}  // namespace

bool IsBlocked(const MediationInfo& info, std::span<const std::string> blacklist,
               float os_version) {
  return InNetworkList(info.identifier(), blacklist) || InOsList(info.blacklist_os, os_version);
}

bool IsBlocked(const MediationInfo& info) {
  // The list is read on every call, so a changed remote value applies the next time entries are
  // checked.
  const std::string remote = Engine::RemoteConfig::Current().GetString("blacklist_ads", "");
  return IsBlocked(info, Split(remote), NativeUtils::GetSystemVersion());
}

}  // namespace TOLM::ADS::Mediation
