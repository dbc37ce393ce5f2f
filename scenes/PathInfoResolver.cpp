/*
 * Builds the text paths of content from a PathInfo, a language, a platform and a version. Base
 * turns the prefix into a root, and GetRoot drops that root for languages stored locally; an empty
 * root then makes Path use the read-only data folder. The language folder and the postfix end each
 * path. IsHttps and IsLocal judge by the same root, so they agree with what Path builds when given
 * the same arguments.
 */
#include "scenes/PathInfoResolver.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/CacheFiles.h"
#include "engine/content/Resources.h"
#include "engine/format/Ascii.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "foundation/TOLMSettings.h"

namespace TOLM::SceneManagement {
namespace {

void AppendFolder(std::string& text, const std::string& folder) {
  // An empty folder adds no separator either, so omitted parts leave no double slash.
  if (folder.empty()) return;
  text += folder;
  text += PathInfoResolver::separator;
}

// The part after the second-to-last separator; the whole text with fewer than two.
std::string LastFolder(const std::string& base) {
  const std::size_t last = base.rfind('/');
  // The test for 0 keeps last - 1 from wrapping round to a search of the whole text. For "a/b/c/"
  // the separators found are at 5 and 3, which gives "c/"; for "a/b/c" they are at 3 and 1, which
  // gives "b/c".
  if (last == std::string::npos || last == 0) return base;
  const std::size_t before = base.rfind('/', last - 1);
  return before == std::string::npos ? base : base.substr(before + 1);
}

}  // namespace

PathInfo PathInfoResolver::Make(std::string postfix, bool unique) {
  return PathInfo{unique ? "" : main_project_folder, std::move(postfix)};
}

bool PathInfoResolver::IsUnique(const PathInfo& path) {
  // An empty prefix counts as unique too, since only "main" stands for the bundle storage.
  return path.prefix != main_project_folder;
}

void PathInfoResolver::SetUnique(PathInfo& path, bool unique) {
  // The old prefix is lost either way: a path with a root of its own ends up with none when set
  // unique again.
  path.prefix = unique ? "" : main_project_folder;
}

bool PathInfoResolver::IsStoredLocally(Language language) {
  const auto& local = TOLMSettings::settings().localized_local_storage;
  return std::find(local.begin(), local.end(), language) != local.end();
}

std::string PathInfoResolver::LanguageFolder(Language language) {
  // None adds no folder, so the postfix follows the root or the folders directly.
  if (language == Language::None) return "";
  std::string name(Engine::EnumNames<Language>::ToString(language));
  for (char& c : name) c = Engine::Ascii::ToLower(c);
  return name;
}

std::string PathInfoResolver::Base(const PathInfo& path) {
  return path.prefix == main_project_folder ? TOLMSettings::settings().global_bundle_storage_path
                                            : path.prefix;
}

std::string PathInfoResolver::GetRoot(const PathInfo& path, Language language,
                                      bool allow_local_lang) {
  // An empty result tells Path to build a local path, even when the prefix names a root.
  if (allow_local_lang && IsStoredLocally(language)) return "";
  return Base(path);
}

std::string PathInfoResolver::Path(const PathInfo& path, Language language) {
  return Path(path, language, Engine::Resources::Root().string(), GetPlatformFolderName(),
              TOLMSettings::settings().global_assets_version_folder(), true);
}

std::string PathInfoResolver::Path(const PathInfo& path, Language language,
                                   const std::string& platform, const std::string& version,
                                   bool /*allow_editor_redirect*/) {
  return Path(path, language, Engine::Resources::Root().string(), platform, version, true);
}

int PathInfoResolver::ClearOtherCachedVersions(const std::string& bundle,
                                               const std::string& version) {
  // Only the last part of the bundle's path counts: "a/b/ui" gives "ui", while "a/b/" gives an
  // empty name and is refused below.
  const std::string name = std::filesystem::path(bundle).filename().string();
  // An empty name would clear every bundle's versions.
  if (name.empty() || name == "." || name == ".." || version.empty()) {
    Engine::Log::Error("PathInfo: no bundle or version to keep: \"" + bundle + "\", \"" + version +
                       "\"");
    return -1;
  }
  int removed = 0;
  const Engine::FileStatus status = Engine::CacheFiles::DeleteAllBut(
      std::string(kBundleCacheFolder) + separator + name, version, removed);
  if (!status) {
    Engine::Log::Error("PathInfo: cannot clear the cached versions of " + name + ": " +
                       status.Error());
    // The count is dropped on failure, so -1 stands for refused input as well as for a failed
    // deletion.
    return -1;
  }
  return removed;
}

std::string PathInfoResolver::Path(const PathInfo& path, Language language,
                                   const std::string& local_root, const std::string& platform,
                                   const std::string& version, bool allow_local_lang) {
  // The root is taken as it stands, without a separator added. With root "r/", platform "P",
  // version "3", no language and postfix "ui" the result is "r/P/3/ui". Without a root and with
  // local root "data" it is "data/P/ui": the version is left out.
  std::string text = GetRoot(path, language, allow_local_lang);
  const bool rooted = !text.empty();
  AppendFolder(text, rooted ? platform : local_root);
  AppendFolder(text, rooted ? version : platform);
  return text + LanguageFolder(language) + path.postfix;
}

std::string PathInfoResolver::PathResource(const PathInfo& path, Language language,
                                           bool allow_local_lang, bool force_local) {
  std::string root = Base(path);
  // Local content keeps just the last folder of the root: "a/b/c/" becomes "c/". No platform or
  // version folder is added here in either case.
  if (force_local || (allow_local_lang && IsStoredLocally(language))) root = LastFolder(root);
  return root + LanguageFolder(language) + path.postfix;
}

std::string PathInfoResolver::ToString(const PathInfo& path) {
  // With no language and empty folder names, nothing comes between the root and the postfix.
  return Path(path, Language::None, "", "", "", true);
}

bool PathInfoResolver::IsHttps(const PathInfo& path, Language language, bool allow_local_lang) {
  return GetRoot(path, language, allow_local_lang).starts_with("https://");
}

bool PathInfoResolver::IsLocal(const PathInfo& path, Language language, bool allow_local_lang) {
  return !IsHttps(path, language, allow_local_lang);
}

std::string PathInfoResolver::GetPlatformFolderName() {
  return GetPlatformFolderName(Engine::Application::Platform());
}

std::string PathInfoResolver::GetPlatformFolderName(Engine::RuntimePlatform platform) {
  using Engine::RuntimePlatform;
  // An editor shares the folder of its desktop player, so both macOS values give
  // "StandaloneOSXBundles". Platforms without a case use the engine's own name for them.
  switch (platform) {
    case RuntimePlatform::OSXPlayer:
    case RuntimePlatform::OSXEditor:
      return std::string(osx_standalone_unified) + postfix_bundles;
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::WindowsEditor:
      return std::string(windows_standalone_unified) + postfix_bundles;
    case RuntimePlatform::IPhonePlayer:
      return std::string(ios_unified) + postfix_bundles;
    case RuntimePlatform::Android:
      return std::string(android_unified) + postfix_bundles;
    default:
      return std::string(Engine::RuntimePlatformName(platform)) + postfix_bundles;
  }
}

}  // namespace TOLM::SceneManagement
