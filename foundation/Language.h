#pragma once
#include <cstdint>

#include "engine/format/EnumNames.h"

namespace TOLM::Localization {

// The numbers are stored in the prefs store and in settings: never renumber. The names matter as
// much: device languages are matched by them and sound folders and text files are named after
// them.
enum class Language : std::int32_t {
  None = 0,
  Arabic = 1,
  Belarusian = 3,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  Hindi = 50,
};

}  // namespace TOLM::Localization

template <>
struct Engine::EnumTable<TOLM::Localization::Language> {
  using L = TOLM::Localization::Language;
  static constexpr EnumName<L> entries[] = {
      {L::None, "None"},
      {L::Arabic, "Arabic"},
      {L::Belarusian, "Belarusian"},
      {L::Catalan, "Catalan"},
      {L::Chinese, "Chinese"},
      {L::Czech, "Czech"},
      {L::Danish, "Danish"},
      {L::Dutch, "Dutch"},
      {L::English, "English"},
      {L::Finnish, "Finnish"},
      {L::French, "French"},
      {L::German, "German"},
      {L::Greek, "Greek"},
      {L::Hebrew, "Hebrew"},
      {L::Indonesian, "Indonesian"},
      {L::Italian, "Italian"},
      {L::Japanese, "Japanese"},
      {L::Korean, "Korean"},
      {L::Norwegian, "Norwegian"},
      {L::Polish, "Polish"},
      {L::Portuguese, "Portuguese"},
      {L::Romanian, "Romanian"},
      {L::Russian, "Russian"},
      {L::Spanish, "Spanish"},
      {L::Swedish, "Swedish"},
      {L::Thai, "Thai"},
      {L::Turkish, "Turkish"},
      {L::Ukrainian, "Ukrainian"},
      {L::Vietnamese, "Vietnamese"},
      {L::Hindi, "Hindi"},
  };
};
