/*
 * A view of one slot for display: the getters return by value, so a caller keeps nothing that
 * belongs to the slot.
 */
#pragma once
#include <string>

#include "ads/AdType.h"
#include "ads/mediation/AdStatus.h"

namespace TOLM::ADS::Mediation {

// What the hidden window reads of one waterfall slot.
class IAdStatus {
 public:
  virtual ~IAdStatus() = default;
  virtual Core::AdType GetAdType() const = 0;
  virtual AdStatus status() const = 0;
  virtual std::string GetIdentifier() const = 0;
  virtual std::string GetNetwork() const = 0;
  virtual std::string GetMediationInfo() const = 0;
  virtual std::string GetError() const = 0;
  // Not const, unlike the getters, so an implementation may change its state while answering.
  virtual bool IsReady() = 0;
  virtual void ToggleIgnoreMode() = 0;
  virtual std::string GetLoadingMode() const = 0;
};

}  // namespace TOLM::ADS::Mediation
