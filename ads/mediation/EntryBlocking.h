#pragma once
#include <span>
#include <string>

#include "ads/MediationInfo.h"

namespace TOLM::ADS::Mediation {

// Whether the entry is blocked by the remote list of entries ("Name" or "Prefix*") or by its
// own list of operating-system versions ("<21", ">28", "28"); `os_version` below 0 is unknown.
bool IsBlocked(const MediationInfo& info, std::span<const std::string> blacklist, float os_version);
// The same against the remote-config list "blacklist_ads" and this device.
bool IsBlocked(const MediationInfo& info);

}  // namespace TOLM::ADS::Mediation
