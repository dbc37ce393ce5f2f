/*
 * Finds provider factories by network name in a writable table copied from a constant list.
 * Replace can swap a factory in the copy, and EndRun, registered with the run state, copies the
 * listed ones back.
 */
#include "ads/mediation/ProviderRegistry.h"

#include "ads/mediation/DummyProvider.h"
#include "ads/mediation/HouseAdsProvider.h"

#include <algorithm>

#include "engine/runtime/RunState.h"

namespace TOLM::ADS::Mediation {
namespace {

constexpr ProviderRegistry::Entry kListed[] = {
    {"Dummy", &DummyProvider::Create},         {"Dummy1", &DummyProvider::Create},
    {"Dummy2", &DummyProvider::Create},        {"Dummy3", &DummyProvider::Create},
    {"TOLMTarget", &HouseAdsProvider::Create},
};

ProviderRegistry::Entry kProviders[std::size(kListed)];

void Restore() {
  std::copy(std::begin(kListed), std::end(kListed), std::begin(kProviders));
}

const Engine::RunState::Registration kRunState{Engine::RunLayer::Ads, "ProviderRegistry",
                                               &ProviderRegistry::EndRun};

}  // namespace

std::span<const ProviderRegistry::Entry> ProviderRegistry::Entries() {
  // A null first factory means the table is still unfilled, so the first use fills it.
  if (!kProviders[0].create) Restore();
  return kProviders;
}

ProviderRegistry::Factory ProviderRegistry::Find(std::string_view network) {
  for (const Entry& entry : Entries())
    if (entry.network == network) return entry.create;
  return nullptr;
}

bool ProviderRegistry::Replace(std::string_view network, Factory create) {
  // Called for its side effect: in an unfilled table no name would match.
  Entries();
  // A null factory is refused, since in the first entry it would read as an unfilled table and
  // trigger a restore.
  for (Entry& entry : kProviders)
    if (entry.network == network && create) {
      entry.create = create;
      return true;
    }
  return false;
}

void ProviderRegistry::EndRun() {
  Restore();
}

}  // namespace TOLM::ADS::Mediation
