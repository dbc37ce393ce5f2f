#include "ads/mediation/ProviderRegistry.h"

#include "ads/mediation/DummyProvider.h"
#include "ads/mediation/HouseAdsProvider.h"

namespace TOLM::ADS::Mediation {
namespace {

constexpr ProviderRegistry::Entry kProviders[] = {
    {"Dummy", &DummyProvider::Create},  {"Dummy1", &DummyProvider::Create},
    {"Dummy2", &DummyProvider::Create}, {"Dummy3", &DummyProvider::Create},
    {"TOLMTarget", &HouseAdsProvider::Create},
};

}  // namespace

std::span<const ProviderRegistry::Entry> ProviderRegistry::Entries() { return kProviders; }

ProviderRegistry::Factory ProviderRegistry::Find(std::string_view network) {
  for (const Entry& entry : kProviders)
    if (entry.network == network) return entry.create;
  return nullptr;
}

}  // namespace TOLM::ADS::Mediation
