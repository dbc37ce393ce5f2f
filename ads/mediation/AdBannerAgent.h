#pragma once
#include "ads/AdPosition.h"
#include "ads/AdSize.h"
#include "ads/mediation/AdAgent.h"

namespace TOLM::ADS::Mediation {

// A banner slot: remembers the place and size it loaded for, and can leave the screen.
class AdBannerAgent : public AdAgent {
 public:
  static constexpr float refreshInterval = 30.0f;
  static constexpr auto kNothingLoaded = static_cast<Core::AdPosition>(255);

  virtual void HideAd() = 0;
  void Dispose() override {
    AdAgent::Dispose();
    loadedPosition = kNothingLoaded;
    loadedSize = {};
  }
  bool LoadedFor(Core::AdPosition position, Core::AdSize size) const {
    return loadedPosition == position && loadedSize == size;
  }

  Core::AdPosition loadedPosition = kNothingLoaded;
  Core::AdSize loadedSize;

 protected:
  // What the manager wants now; a provider's RequestAd records it.
  Core::AdPosition GetPosition() const;
  Core::AdSize GetSize() const;
  void RecordRequestedPlace() {
    loadedPosition = GetPosition();
    loadedSize = GetSize();
  }
};

}  // namespace TOLM::ADS::Mediation
