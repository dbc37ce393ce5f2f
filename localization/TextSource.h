#pragma once
#include "engine/format/EnumNames.h"

namespace TOLM::Localization {

// Where a text table came from.
enum class TextSource { resources, cache, download };

}  // namespace TOLM::Localization

template <>
struct Engine::EnumTable<TOLM::Localization::TextSource> {
  using S = TOLM::Localization::TextSource;
  static constexpr EnumName<S> entries[] = {
      {S::resources, "resources"}, {S::cache, "cache"}, {S::download, "download"}};
};
