#pragma once
#include "foundation/EditorTOLMSettingsData.h"

namespace TOLM {

// The editor settings, loaded from the built-in record "EditorProjectSettings" on first use;
// defaults when there is none. Main thread only.
class EditorTOLMSettings {
 public:
  static const EditorTOLMSettingsData& settings();

  static void ReloadForTests();
};

}  // namespace TOLM
