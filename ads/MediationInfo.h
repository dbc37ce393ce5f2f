#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/format/EnumNames.h"
#include "engine/format/Json.h"
#include "engine/format/JsonPlace.h"

namespace TOLM::ADS::Mediation {

// How one waterfall entry loads.
enum class LoadingNetMode : std::int32_t {
  Unknown = 0,
  Default = 1,
  // Only one request of this network at a time per ad type.
  SingleRequest = 2,
  // As SingleRequest; the network stays blocked for other entries while this one holds an ad.
  SingleCache = 3,
};

// One entry of the ads settings' provider list. The member names are the keys of the settings
// document.
struct MediationInfo {
  static constexpr std::string_view demo_id = "DEMO";

  std::string net;
  std::string label;
  // The provider's arguments for this entry, parsed as data by the provider.
  std::string settings;
  std::int32_t lvl = 0;
  LoadingNetMode load_mode = LoadingNetMode::Unknown;
  // Comma-separated operating-system versions on which the entry is blocked.
  std::string blacklist_os;

  MediationInfo() = default;
  explicit MediationInfo(std::string network, std::string label_ = {}, std::string args = {},
                         std::int32_t level = 0)
      : net(std::move(network)), label(std::move(label_)), settings(std::move(args)), lvl(level) {}

  // The house ads as the endless last entry.
  static MediationInfo CreateTOLMTargetLow() { return MediationInfo("TOLMTarget", "Endless"); }

  std::string identifier() const { return label.empty() ? net : net + "_" + label; }
  const std::string& network() const { return net; }
  const std::string& arguments() const { return settings; }
  bool IsDemo() const { return settings == demo_id; }
  void SetLoadingModeDefault(LoadingNetMode mode) {
    if (load_mode == LoadingNetMode::Unknown) load_mode = mode;
  }
  std::string ToString() const {
    return identifier() + (settings.empty() ? " with no settings" : " with " + settings);
  }

  // The arguments read as a JSON object into a T (members it lacks keep T's defaults); none
  // when they are not a JSON object.
  template <Engine::JsonRecord T>
  std::optional<T> ParseArgs() const {
    const auto parsed = Engine::Json::Parse(settings);
    if (!parsed) return std::nullopt;
    const std::string name = identifier();
    T out{};
    if (!Engine::JsonPlace(*parsed, name).Fill(out)) return std::nullopt;
    return out;
  }

  // The same entry: network and label (settings and level may differ between documents).
  bool operator==(const MediationInfo& other) const {
    return net == other.net && label == other.label;
  }
};

}  // namespace TOLM::ADS::Mediation

template <>
struct Engine::EnumTable<TOLM::ADS::Mediation::LoadingNetMode> {
  using T = TOLM::ADS::Mediation::LoadingNetMode;
  static constexpr EnumName<T> entries[] = {
      {T::Unknown, "Unknown"},
      {T::Default, "Default"},
      {T::SingleRequest, "SingleRequest"},
      {T::SingleCache, "SingleCache"},
  };
};

template <>
struct std::hash<TOLM::ADS::Mediation::MediationInfo> {
  std::size_t operator()(const TOLM::ADS::Mediation::MediationInfo& info) const {
    return std::hash<std::string>{}(info.identifier());
  }
};
