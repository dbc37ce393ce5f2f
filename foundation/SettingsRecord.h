#pragma once
#include <string_view>

#include "engine/content/Resources.h"
#include "engine/format/Json.h"
#include "foundation/Utils.h"

namespace TOLM {

// A settings record read from the built-in resources: the type's defaults, overwritten by the
// members the record has. A missing record leaves every default, silently.
template <Engine::JsonRecord Settings>
Settings LoadSettingsRecord(std::string_view path) {
  auto settings = Utils::CreateScriptableAsset<Settings>(path, false);
  if (const auto record = Engine::Resources::LoadRecord(path))
    Engine::Json::Fill(*record, settings);
  return settings;
}

}  // namespace TOLM
