/*
 * Keeps the settings in one optional value that the first call of settings() fills from the
 * record.
 */
#include "foundation/TOLMSettings.h"

#include <optional>

#include "engine/platform/Application.h"
#include "foundation/AwakeStatic.h"
#include "foundation/EditorTOLMSettings.h"
#include "foundation/SettingsRecord.h"

namespace TOLM {
namespace {

std::optional<TOLMSettingsData> g_container;

}  // namespace

const TOLMSettingsData& TOLMSettings::settings() {
  if (!g_container) {
    g_container = LoadSettingsRecord<TOLMSettingsData>("ProjectSettings", RecordPresence::Expected);
    AwakeStatic::enabled = g_container->static_awake_initialization;
  }
  return *g_container;
}

bool TOLMSettings::AllowedAssetBundles() {
  // Tested first, so the editor settings are read only when storage is enabled and the program
  // runs in the editor.
  if (!settings().asset_bundle_storage_enabled) return false;
  return !Engine::Application::IsEditor() ||
         EditorTOLMSettings::settings().allow_asset_bundles_in_editor;
}

void TOLMSettings::ReloadForTests() {
  g_container.reset();
  // Loads at once, so the start-up gate follows the new record too.
  settings();
}

}  // namespace TOLM
