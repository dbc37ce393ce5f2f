/*
 * Passes an address to the system only if it is absolute https or the store prefix followed by
 * more text.
 */
#include "services/ExternalUrl.h"

#include <string>

#include "engine/format/Url.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace TOLM {
namespace {

constexpr std::string_view kStorePrefix = "market://details?id=";

bool IsStoreLink(std::string_view url) {
  if (!url.starts_with(kStorePrefix) || url.size() == kStorePrefix.size()) return false;
  // Excludes blanks and control characters. Without the cast, bytes from 0x80 up would be negative
  // where char is signed and be refused too.
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace

bool ExternalUrl::IsAllowed(std::string_view url) {
  return Engine::Url::IsAbsoluteHttps(url) || IsStoreLink(url);
}

bool ExternalUrl::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    Engine::Log::Error("OpenURL: refused an address that is neither https nor a store page: " +
                       std::string(url));
    return false;
  }
  Engine::Application::OpenURL(std::string(url));
  return true;
}

}  // namespace TOLM
