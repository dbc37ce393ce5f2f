#pragma once
#include <string>
#include <tuple>

#include "engine/format/Json.h"
#include "engine/platform/RuntimePlatform.h"

namespace TOLM {

// The editor tooling's settings record "EditorProjectSettings". At run time only
// `allow_asset_bundles_in_editor` is read, and only inside the editor. Signing-key passwords are
// deliberately absent: build secrets come from the build machine's environment, never from a
// file in the project.
struct EditorTOLMSettingsData {
  bool always_local_url_in_editor = true;
  bool project_visualisation = true;
  bool check_framework_version = true;
  bool allow_asset_bundles_in_editor = true;
  std::string path_buffer_bundles = "Assets/BundlesStorage/CompiledBundles";
  std::string path_reses_assetbundles = "Assets/BundlesStorage/BundleResources";
  std::string name_multilanguage_sounds_folder = "MultiLanguage";
  std::string name_nonlanguage_sounds_folder = "NonLanguage";
  std::string cis_application_name;
  std::string path_game_folder = "Assets/Game";
  Engine::RuntimePlatform target_editor_platform = Engine::RuntimePlatform::Android;
};

}  // namespace TOLM

template <>
struct Engine::JsonFields<TOLM::EditorTOLMSettingsData> {
  using S = TOLM::EditorTOLMSettingsData;
  static constexpr std::tuple fields{
      JsonField{"always_local_url_in_editor", &S::always_local_url_in_editor},
      JsonField{"project_visualisation", &S::project_visualisation},
      JsonField{"check_framework_version", &S::check_framework_version},
      JsonField{"allow_asset_bundles_in_editor", &S::allow_asset_bundles_in_editor},
      JsonField{"path_buffer_bundles", &S::path_buffer_bundles},
      JsonField{"path_reses_assetbundles", &S::path_reses_assetbundles},
      JsonField{"name_multilanguage_sounds_folder", &S::name_multilanguage_sounds_folder},
      JsonField{"name_nonlanguage_sounds_folder", &S::name_nonlanguage_sounds_folder},
      JsonField{"cis_application_name", &S::cis_application_name},
      JsonField{"path_game_folder", &S::path_game_folder},
      JsonField{"target_editor_platform", &S::target_editor_platform},
  };
};
