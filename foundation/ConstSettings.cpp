/*
 * Derives the application's store alias, store links and version number from the running platform
 * and the project settings. A link is built in stages: the alias picks the store page, and the
 * page gets campaign tags in the form the platform takes. An empty page text means there is no
 * link, and it passes through the later stages unchanged.
 */
#include "foundation/ConstSettings.h"

#include "engine/format/Ascii.h"
#include "engine/format/NumberText.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "foundation/IdentifierIOS.h"
#include "foundation/TOLMSettings.h"

namespace TOLM {
namespace {

using Engine::RuntimePlatform;

// Values go in as they are: every caller passes fixed campaign words and store ids.
std::string IosDynamicLink(std::string_view alias, std::string_view utm_source,
                           std::string_view utm_medium, std::string_view utm_campaign,
                           std::string_view bundleName) {
  const TOLMSettingsData& settings = TOLMSettings::settings();
  std::string link = settings.link_host_prefix;
  // The alias goes in twice: between the host prefix and suffix, and again at the end of the
  // campaign URL that the link parameter carries.
  link.append(alias).append(settings.link_host_suffix).append("/?link=");
  link.append(settings.app_store_campaign_url).append(alias);
  const auto add = [&link](std::string_view name, std::string_view value) {
    link.append("&").append(name).append("=").append(value);
  };
  // The bundle and store id parameters go in as a pair, so an empty bundle name leaves out both.
  if (!bundleName.empty()) {
    add("ibi", bundleName);
    add("isi", alias);
  }
  add("utm_source", utm_source);
  if (!utm_medium.empty()) add("utm_medium", utm_medium);
  if (!utm_campaign.empty()) add("utm_campaign", utm_campaign);
  add("efr", "1");
  return link;
}

// The referrer is one query value, so its own separators are escaped.
std::string AndroidReferrer(std::string_view utm_source, std::string_view utm_medium,
                            std::string_view utm_campaign) {
  // %3D stands for "=" and %26 for "&". Source "a" with medium "b" gives
  // "&referrer=utm_source%3Da%26utm_medium%3Db", which the store page reads as a single parameter.
  std::string referrer = "&referrer=utm_source%3D" + std::string(utm_source);
  if (!utm_medium.empty()) referrer += "%26utm_medium%3D" + std::string(utm_medium);
  if (!utm_campaign.empty()) referrer += "%26utm_campaign%3D" + std::string(utm_campaign);
  return referrer;
}

}  // namespace

std::string ConstSettings::GetApplicationAlias() {
  return GetApplicationAlias(Engine::Application::Platform());
}

std::string ConstSettings::GetApplicationAlias(RuntimePlatform platform) {
  const std::string& identifier = Engine::Application::Identifier();
  if (platform != RuntimePlatform::IPhonePlayer) return identifier;
  const IdentifierIOS::Data& record = IdentifierIOS::data();
  // The record has to name the running bundle, otherwise the link would open another application's
  // page.
  return record.bundle == identifier ? record.id : "";
}

std::string ConstSettings::GetMarketURL(std::string_view alias) {
  if (alias.size() < 2) {
    Engine::Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
    return "";
  }
  const TOLMSettingsData& settings = TOLMSettings::settings();
  switch (Engine::Application::Platform()) {
    case RuntimePlatform::OSXPlayer:
    case RuntimePlatform::WindowsPlayer:
      return "";
    case RuntimePlatform::IPhonePlayer:
      return settings.app_store_page_url + std::string(alias);
    default:
      return settings.android_store_url + std::string(alias);
  }
}

std::string ConstSettings::GetUTMLink(std::string_view alias, std::string_view utm_source,
                                      std::string_view utm_medium, std::string_view utm_campaign,
                                      std::string_view bundleName) {
  std::string page = GetMarketURL(alias);
  // Desktop players end here, since their page is empty.
  if (page.empty() || utm_source.empty()) return page;
  switch (Engine::Application::Platform()) {
    case RuntimePlatform::IPhonePlayer:
      return IosDynamicLink(alias, utm_source, utm_medium, utm_campaign, bundleName);
    case RuntimePlatform::Android:
      return page + AndroidReferrer(utm_source, utm_medium, utm_campaign);
    default:
      return page;
  }
}

std::string ConstSettings::GetApplicationMarketURL() {
  // On iOS without a matching record the alias is "", so GetMarketURL logs an error and the result
  // is "".
  return GetUTMLink(GetApplicationAlias(), "OpenSelf", "tolm_referral", "",
                    Engine::Application::Identifier());
}

std::uint32_t ConstSettings::GetVersionNumber() {
  return GetVersionNumber(Engine::Application::Version());
}

std::uint32_t ConstSettings::GetVersionNumber(std::string_view version) {
  std::string digits;
  for (const char c : version)
    if (Engine::Ascii::IsDigit(c)) digits += c;
  // Separators vanish, so "1.2.3" gives 123 and "1.10" gives 110. An empty digit string fails to
  // parse and takes the same fallback of 1 as a number that is too large.
  return Engine::NumberText::Parse<std::uint32_t>(digits).value_or(1u);
}

}  // namespace TOLM
