/*
 * Builds the ads part of the run report by reading each type manager's entries and slots side by
 * side, leaving both as they are. The public function first checks which manager is active, then
 * asks the helper for one JSON object per ad type.
 */
#include "ads/mediation/MediationReport.h"

#include <nlohmann/json.hpp>

#include "ads/AdsInterop.h"
#include "ads/mediation/AdBaseManager.h"
#include "ads/mediation/MediationManager.h"

namespace TOLM::ADS::Core {
namespace {

nlohmann::json Waterfall(AdType type) {
  nlohmann::json entries = nlohmann::json::array();
  const AdBaseManager* manager = MediationManager::GetManager(type);
  if (manager) {
    const auto infos = manager->Entries();
    const auto slots = manager->Slots();
    for (std::size_t i = 0; i < infos.size(); ++i) {
      // Slots pair with entries by index and may be fewer, so the bound is checked before the slot
      // is read.
      const AdAgent* slot = i < slots.size() ? slots[i].get() : nullptr;
      // An entry no pass reached yet has no slot: it waits as a pending one does.
      nlohmann::json entry = {{"entry", infos[i].identifier()},
                              {"status", Engine::EnumNames<AdStatus>::ToString(
                                             slot ? slot->currStatus : AdStatus::Pending)}};
      if (slot && !slot->message.empty()) entry["error"] = slot->message;
      entries.push_back(std::move(entry));
    }
  }
  // A type without a manager still gets the same three keys, with enabled false and an empty list.
  return {{"enabled", manager && manager->enabled},
          {"entries", std::move(entries)},
          {"last_shown", MediationManager::LastShown(type)}};
}

}  // namespace

void AddMediationReport(nlohmann::json& report) {
  // A null manager fails the cast too. Returning before the operator[] below keeps an empty "ads"
  // object from being created.
  if (!dynamic_cast<const MediationManager*>(AdsInterop::manager.get())) return;
  nlohmann::json& ads = report["ads"];
  for (const AdType type : {AdType::Small, AdType::Interstitial, AdType::Rewarded})
    ads["waterfalls"][std::string(Engine::EnumNames<AdType>::ToString(type))] = Waterfall(type);
  ads["last_shown"] = MediationManager::LastShown();
}

}  // namespace TOLM::ADS::Core
