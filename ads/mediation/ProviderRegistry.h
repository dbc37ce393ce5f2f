#pragma once
#include <memory>
#include <span>
#include <string_view>

#include "ads/mediation/IAdProvider.h"

namespace TOLM::ADS::Mediation {

// The fixed table of provider factories by network name: downloaded settings pick among these
// and never reach other code.
class ProviderRegistry {
 public:
  using Factory = std::shared_ptr<IAdProvider> (*)();
  struct Entry {
    std::string_view network;
    Factory create;
  };

  // The factory of the network, or none.
  static Factory Find(std::string_view network);
  static std::span<const Entry> Entries();
  // Tests put a scripted provider behind a listed network; unlisted names are refused. Reset
  // at the end of each run.
  static bool Replace(std::string_view network, Factory create);
  static void EndRun();
};

}  // namespace TOLM::ADS::Mediation
