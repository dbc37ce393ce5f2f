/*
 * Numbers the kinds of localized text file and lists a name for each number, so that the engine's
 * enum name helpers can work with them.
 */
#pragma once
#include <cstdint>

#include "engine/format/EnumNames.h"

namespace TOLM {

// Format of the localized text files.
enum class TextFormat : std::uint8_t {
  none = 0,
  JsonSingleRoot = 1,
  XmlSingleRoot = 2,
  Obsolete = 3,
  JsonSeveralRoot = 4,
  XmlSeveralRoot = 5,
};

}  // namespace TOLM

template <>
struct Engine::EnumTable<TOLM::TextFormat> {
  // The rows are written by hand, so a new enum value needs its own.
  static constexpr EnumName<TOLM::TextFormat> entries[] = {
      {TOLM::TextFormat::none, "none"},
      {TOLM::TextFormat::JsonSingleRoot, "JsonSingleRoot"},
      {TOLM::TextFormat::XmlSingleRoot, "XmlSingleRoot"},
      {TOLM::TextFormat::Obsolete, "Obsolete"},
      {TOLM::TextFormat::JsonSeveralRoot, "JsonSeveralRoot"},
      {TOLM::TextFormat::XmlSeveralRoot, "XmlSeveralRoot"},
  };
};
