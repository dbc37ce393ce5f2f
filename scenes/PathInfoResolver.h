#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/RuntimePlatform.h"
#include "foundation/Language.h"
#include "foundation/PathInfo.h"

// Equal paths (same prefix and postfix) hash alike.
template <>
struct std::hash<TOLM::PathInfo> {
  std::size_t operator()(const TOLM::PathInfo& path) const {
    const std::size_t prefix = std::hash<std::string>{}(path.prefix);
    return prefix ^
           (std::hash<std::string>{}(path.postfix) + 0x9e3779b9 + (prefix << 6) + (prefix >> 2));
  }
};

namespace TOLM::SceneManagement {

// Where the content a PathInfo describes lives: under the project's bundle storage (prefix
// "main"), under a root of its own, or, for languages kept locally, in the game's own data.
class PathInfoResolver {
 public:
  using Language = Localization::Language;

  static constexpr const char* postfix_bundles = "Bundles";
  static constexpr const char* osx_standalone_unified = "StandaloneOSX";
  static constexpr const char* windows_standalone_unified = "StandaloneWindows";
  static constexpr const char* android_unified = "Android";
  static constexpr const char* ios_unified = "iOS";
  static constexpr const char* separator = "/";
  static constexpr const char* main_project_folder = "main";
  static constexpr std::uint32_t without_version_folder = 4294967295u;

  // A unique path has a root of its own (here none); the others live in the bundle storage.
  static PathInfo Make(std::string postfix, bool unique);
  static bool IsUnique(const PathInfo& path);
  static void SetUnique(PathInfo& path, bool unique);

  // In the read-only data, for this platform and the project's content version.
  static std::string Path(const PathInfo& path, Language language);
  // In the read-only data, for the platform and version given; local languages allowed.
  // The editor redirect has no effect here.
  static std::string Path(const PathInfo& path, Language language, const std::string& platform,
                          const std::string& version, bool allow_editor_redirect);
  static std::string Path(const PathInfo& path, Language language, const std::string& local_root,
                          const std::string& platform, const std::string& version,
                          bool allow_local_lang);
  // Drops every cached version of the bundle (by its file name) but `version`; the number
  // dropped, or -1 with an error logged.
  static int ClearOtherCachedVersions(const std::string& bundle, const std::string& version);
  // Where the cached versions of bundles live, in the temporary cache.
  static constexpr const char* kBundleCacheFolder = "Bundles";
  static std::string PathResource(const PathInfo& path, Language language, bool allow_local_lang,
                                  bool force_local);
  static std::string ToString(const PathInfo& path);
  static bool IsHttps(const PathInfo& path, Language language, bool allow_local_lang);
  static bool IsLocal(const PathInfo& path, Language language, bool allow_local_lang);

  static std::string GetPlatformFolderName();
  static std::string GetPlatformFolderName(Engine::RuntimePlatform platform);

 private:
  // Empty for no root.
  static std::string GetRoot(const PathInfo& path, Language language, bool allow_local_lang);
  static std::string Base(const PathInfo& path);
  static bool IsStoredLocally(Language language);
  static std::string LanguageFolder(Language language);
};

}  // namespace TOLM::SceneManagement
