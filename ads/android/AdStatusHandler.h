#pragma once
#include <string_view>
#include <vector>

#include "ads/AdStatusInfo.h"
#include "engine/format/Result.h"
#include "engine/platform/JavaValue.h"

namespace TOLM::ADS::Android {

// Status records as the native SDK sends them: JSON objects read member by member, each member
// checked, so a damaged text gives an error and never a half-read record.
class AdStatusHandler {
 public:
  // Texts longer than this are refused.
  static constexpr std::size_t kMaxText = 64 * 1024;

  AdStatusHandler(Core::AdStatusInfo info, Engine::JavaObject bridge)
      : info_(std::move(info)), bridge_(bridge) {}

  const Core::AdStatusInfo& Info() const { return info_; }
  // Asks the SDK to ignore this network for the type, or to stop ignoring it.
  void ToggleIgnoreMode() const;

  static Engine::Result<Core::AdStatusInfo> Parse(std::string_view json);
  // {"infos": [records]}; empty text gives an empty list.
  static Engine::Result<std::vector<Core::AdStatusInfo>> ParseArray(std::string_view json);
  // {"infos": [{"name": text}]}: the network names in order.
  static Engine::Result<std::vector<std::string>> ParseOrder(std::string_view json);

 private:
  Core::AdStatusInfo info_;
  Engine::JavaObject bridge_;
};

}  // namespace TOLM::ADS::Android
