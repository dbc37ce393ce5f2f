/*
 * Derives the analytics id and the content version from the raw settings members.
 */
#include "foundation/TOLMSettingsData.h"

#include "engine/platform/Application.h"
#include "foundation/ConstSettings.h"

namespace TOLM {

const std::string& TOLMSettingsData::analytics_id() const {
  // Static because the result is a reference and must outlive the call.
  static const std::string none;
  switch (Engine::Application::Platform()) {
    case Engine::RuntimePlatform::IPhonePlayer:
    case Engine::RuntimePlatform::OSXEditor:
      return ios_analytics_id;
    case Engine::RuntimePlatform::Android:
    case Engine::RuntimePlatform::WindowsEditor:
      return android_analytics_id;
    default:
      return none;
  }
}

std::uint32_t TOLMSettingsData::global_assets_version() const {
  // Tested first, or the marker itself would be returned as version 4294967295.
  if (custom_global_assets_version == kWithoutVersion) return 1;
  if (custom_global_assets_version == 0) return ConstSettings::GetVersionNumber();
  return custom_global_assets_version;
}

std::string TOLMSettingsData::global_assets_version_folder() const {
  if (custom_global_assets_version == kWithoutVersion) return "";
  // A custom version of 7 gives "7"; 0 gives the application's number.
  return std::to_string(global_assets_version());
}

}  // namespace TOLM
