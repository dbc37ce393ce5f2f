#pragma once
#include <string>
#include <string_view>

#include "engine/content/Resources.h"
#include "engine/format/JsonPlace.h"
#include "engine/log/Log.h"
#include "foundation/Utils.h"

namespace TOLM {

// Whether a build ships the record, so that its absence is worth a warning.
enum class RecordPresence { Optional, Expected };

// A settings record read from the built-in resources: the type's defaults, overwritten by the
// members the record has. A missing or damaged record leaves the defaults, with a warning naming
// the file unless the record is optional and missing.
template <Engine::JsonRecord Settings>
Settings LoadSettingsRecord(std::string_view path, RecordPresence presence) {
  auto settings = Utils::CreateScriptableAsset<Settings>(path, false);
  if (const auto record = Engine::Resources::LoadRecord(path))
    record->Root().Fill(settings);
  else if (presence == RecordPresence::Expected && !Engine::Resources::Exists(path))
    Engine::Log::Warning("Settings: " + std::string(path) + ".json is missing from " +
                         Engine::Resources::Root().string() + "; the defaults are used");
  return settings;
}

}  // namespace TOLM
