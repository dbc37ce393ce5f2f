/*
 * Holds the network names as compile-time text, for comparison with the name an entry carries.
 * Such comparisons are exact, as in the manager's Show, so case matters.
 */
#pragma once
#include <string_view>

namespace TOLM::ADS::Mediation {

// Network names as the settings document writes them.
struct AdNetwork {
  static constexpr std::string_view Facebook = "Facebook";
  // The constant and its text differ in case here, as they do for MyTarget and Admob; the text is
  // what has to match.
  static constexpr std::string_view Applovin = "AppLovin";
  static constexpr std::string_view MyTarget = "myTarget";
  static constexpr std::string_view InMobi = "InMobi";
  static constexpr std::string_view MobFox = "MobFox";
  static constexpr std::string_view Chartboost = "Chartboost";
  static constexpr std::string_view Vungle = "Vungle";
  static constexpr std::string_view Kidoz = "Kidoz";
  static constexpr std::string_view StartApp = "StartApp";
  static constexpr std::string_view AppBrain = "AppBrain";
  static constexpr std::string_view SuperAwesome = "SuperAwesome";
  static constexpr std::string_view AdColony = "AdColony";
  static constexpr std::string_view Admob = "AdMob";
  static constexpr std::string_view IronSource = "IronSource";
  static constexpr std::string_view Yandex = "Yandex";
  // The maker's house ads.
  static constexpr std::string_view TOLMTarget = "TOLMTarget";
  // The test provider.
  static constexpr std::string_view Dummy = "Dummy";
};

}  // namespace TOLM::ADS::Mediation
