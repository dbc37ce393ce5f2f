/*
 * Caches the editor settings record after the first read.
 */
#include "foundation/EditorTOLMSettings.h"

#include <optional>

#include "foundation/SettingsRecord.h"

namespace TOLM {
namespace {

std::optional<EditorTOLMSettingsData> g_container;

}  // namespace

const EditorTOLMSettingsData& EditorTOLMSettings::settings() {
  if (!g_container)
    g_container = LoadSettingsRecord<EditorTOLMSettingsData>("EditorProjectSettings",
                                                             RecordPresence::Optional);
  return *g_container;
}

void EditorTOLMSettings::ReloadForTests() {
  // Ends the life of the object that earlier settings() references point to; the next call loads
  // the record again.
  g_container.reset();
}

}  // namespace TOLM
