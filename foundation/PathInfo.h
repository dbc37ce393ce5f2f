#pragma once
#include <string>
#include <tuple>

#include "engine/format/Json.h"

namespace TOLM {

// Where a kind of content lives: a root prefix ("main" for the project's bundle storage) and a
// postfix appended after the language folder.
struct PathInfo {
  std::string prefix;
  std::string postfix;

  friend bool operator==(const PathInfo&, const PathInfo&) = default;
};

}  // namespace TOLM

template <>
struct Engine::JsonFields<TOLM::PathInfo> {
  static constexpr std::tuple fields{JsonField{"prefix", &TOLM::PathInfo::prefix},
                                     JsonField{"postfix", &TOLM::PathInfo::postfix}};
};
