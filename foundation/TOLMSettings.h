#pragma once
#include "foundation/TOLMSettingsData.h"

namespace TOLM {

// The project settings, loaded from the built-in record "ProjectSettings" on first use and never
// replaced. Loading sets the start-up gate from `static_awake_initialization`. Main thread only.
class TOLMSettings {
 public:
  static const TOLMSettingsData& settings();

  // `asset_bundle_storage_enabled`; inside the editor the editor settings must allow it too.
  static bool AllowedAssetBundles();

  // Reads the record again, as a fresh run would. For tests that change the record.
  static void ReloadForTests();
};

}  // namespace TOLM
