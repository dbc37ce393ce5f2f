#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/content/ResourceFile.h"

namespace Engine {

class SceneObject;
class Transform;

// Builds an object template's objects under `parent` and returns the root it made.
using TemplateBuilder = std::function<SceneObject&(Transform* parent)>;

// The built-in resources: files under the assets folder, addressed by a path relative to it and
// usually without extension ("ProjectSettings" finds "ProjectSettings.json"), and object
// templates, which are builder functions registered by path.
//
// The assets folder, unless set: $FLUMO_ASSETS when set (even when the folder is missing, since
// someone asked for it), else <exe dir>/../share/flumo/assets when it exists (an installed game),
// else ./assets (a run from the source tree).
//
// Paths may not leave the assets folder: an absolute path, a ".." component or a link leading
// outside is logged as an error and treated as missing.
class Resources {
 public:
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);

  // The file the path names as it is, else the path with the first extension that exists.
  static std::optional<std::filesystem::path> FindFile(
      std::string_view path, const std::vector<std::string_view>& extensions);
  // A text resource: the exact path, else with ".txt", ".json" or ".xml" (in this order).
  // A leading UTF-8 byte order mark is dropped.
  static std::optional<std::string> LoadText(std::string_view path);
  // A record: a JSON object in a file found like a text. Missing gives none silently; a file that
  // is not a JSON object gives none and an error line.
  static std::optional<nlohmann::json> LoadRecord(std::string_view path);
  // Whether a file exists at the path as it is or with any extension.
  static bool Exists(std::string_view path);
  // Whether the path names a folder inside the assets folder.
  static bool HasFolder(std::string_view folder);
  // Files directly in the folder whose extension (case ignored) is one of `extensions` (any when
  // empty), sorted by name. Hidden files are left out.
  static std::vector<ResourceFile> ListFolder(std::string_view folder,
                                              const std::vector<std::string_view>& extensions);

  // Registering a path again replaces its builder.
  static void RegisterTemplate(std::string path, TemplateBuilder builder);
  static bool HasTemplate(std::string_view path);
  // Builds the template under `parent`; none, without a log line, when no template has this path
  // (callers log their own warning).
  static SceneObject* Instantiate(std::string_view path, Transform* parent = nullptr);

  // Forgets the templates and a root that was set: the state of a fresh runtime.
  static void Reset();
};

}  // namespace Engine
