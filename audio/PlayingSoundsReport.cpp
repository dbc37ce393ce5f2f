/*
 * Builds a JSON array by walking each group's channels and keeping those that play.
 */
#include "audio/PlayingSoundsReport.h"

#include <nlohmann/json.hpp>

#include "audio/AudioControllerBase.h"
#include "audio/AudioStream.h"

namespace TOLM::Audio {

nlohmann::json PlayingSoundsReport() {
  nlohmann::json list = nlohmann::json::array();
  // The groups are asked for only once the controller is initialized; until then the result is an
  // empty array, not null.
  if (!AudioControllerBase::IsInitialized()) return list;
  for (const auto& group : AudioControllerBase::GetGroups())
    for (const auto& stream : group->Elements())
      if (stream->IsPlaying())
        list.push_back({{"group", group->Name()},
                        {"clip", stream->GetClipName()},
                        {"loop", stream->Loops() < 0}});
  return list;
}

}  // namespace TOLM::Audio
