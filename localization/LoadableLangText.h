#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "foundation/Language.h"
#include "foundation/PathInfo.h"
#include "foundation/TextFormat.h"
#include "localization/LocalizationText.h"
#include "scenes/LoadableObject.h"

namespace TOLM::Localization {

// Loads one language's text table: a built-in resource, or from an https address, the cache of
// an earlier download and else the download itself. Reports once through `onDone`.
class LoadableLangText : public SceneManagement::LoadableObject {
 public:
  // No table on failure.
  using OnDone = std::function<void(std::optional<LocalizationText> table, bool ok, Language lang)>;

  static constexpr const char* kCacheFolder = "CachedText";

  LoadableLangText(const PathInfo& path, TextFormat format, OnDone onDone, Language targetLang);

  // Cycles 0..1 every second of game time, for a loading indicator.
  float progress() const override;
  // The cache file of a table (relative to the temporary-cache folder): the last path element of
  // `url` kept to [A-Za-z0-9._-], the application version and ".t". None, with an error line, for
  // a name that would be empty or leave the folder.
  static std::optional<std::string> GetCachePath(const std::string& url);

  TextFormat format;
  Language targetLang;

 protected:
  std::shared_ptr<Engine::IRoutine> GetInstruction() override;

 private:
  static Engine::Routine Load(std::shared_ptr<LoadableLangText> self);
  void LoadResource();
  // True when the cache held a table.
  bool LoadCache(const std::string& cache_path);
  void Report(std::optional<LocalizationText> table, TextSource source);
  std::optional<LocalizationText> Parse(const std::string& content, const std::string& source);

  OnDone onDone_;
  bool refused_ = false;
};

}  // namespace TOLM::Localization
