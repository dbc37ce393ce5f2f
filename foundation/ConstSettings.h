#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/RuntimePlatform.h"

namespace TOLM {

// Values derived from the application and the project settings: its store alias, store links
// with campaign tags and its numeric version.
class ConstSettings {
 public:
  // The package or bundle name; on iOS the store id from the "IdentifierIOS" record, or "" when
  // that record belongs to another bundle or has no id.
  static std::string GetApplicationAlias();
  static std::string GetApplicationAlias(Engine::RuntimePlatform platform);

  // The store page of an application; "" (with an error line) for an alias shorter than 2
  // characters, and on the macOS and Windows players.
  static std::string GetMarketURL(std::string_view alias);
  // The store page with campaign tags: an iOS dynamic link, or an Android referrer. Unchanged when
  // the page or the source is empty, and on other platforms.
  static std::string GetUTMLink(std::string_view alias, std::string_view utm_source,
                                std::string_view utm_medium, std::string_view utm_campaign,
                                std::string_view bundleName);
  // This application's own tagged link, opened by every "rate" and "update" button.
  static std::string GetApplicationMarketURL();

  // The decimal digits of the version text read as one number ("2.10.5" is 2105); 1 when there
  // are none or they do not fit 32 bits.
  static std::uint32_t GetVersionNumber();
  static std::uint32_t GetVersionNumber(std::string_view version);
};

}  // namespace TOLM
