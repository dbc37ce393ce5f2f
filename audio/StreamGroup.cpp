/*
 * Turns a group index into a name; an index that matches none of the three groups becomes "Id "
 * and its number.
 */
#include "audio/StreamGroup.h"

namespace TOLM::Audio {

std::string GetDefaultNameGroup(int index) {
  switch (index) {
    case static_cast<int>(StreamGroup::FX):
      return "FX";
    case static_cast<int>(StreamGroup::VOICE):
      return "VOICE";
    case static_cast<int>(StreamGroup::MUSIC):
      return "MUSIC";
    default:
      return "Id " + std::to_string(index);
  }
}

}  // namespace TOLM::Audio
