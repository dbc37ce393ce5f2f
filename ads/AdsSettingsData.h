#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ads/LoadingManagerMode.h"
#include "ads/MediationInfo.h"

namespace TOLM::ADS::Core {

enum class ContentRating : std::uint8_t { None = 0, G = 1, PG = 2, T = 3, MA = 4 };

// The settings' default banner size.
enum class AdSizeName : std::int32_t { Standard = 0, Adaptive = 2 };

// The ads settings record: the per-platform asset, merged with the downloaded document on the
// mediation platforms. The member names are the keys of both. Bytes: 1 yes, 0 no, 5 undefined
// (ask_consent: 2 = wait for the user's consent before ads start).
struct AdsSettingsData {
  std::vector<std::int32_t> Banner;
  std::vector<std::int32_t> Interstitial;
  std::vector<std::int32_t> Rewarded;
  std::vector<Mediation::MediationInfo> providers;
  std::string Location;
  std::string admob_app_id;
  std::string applovin_app_id;
  std::string ironsource_app_id;
  std::string target_ad_root;
  std::int32_t allow_endless = 1;
  std::uint8_t children_tagged = 1;
  std::uint8_t for_families = 0;
  ContentRating ratingFilter = ContentRating::None;
  std::uint8_t ask_consent = 0;
  bool analyticsCollection = true;
  bool debugMode = false;
  // Seconds between interstitials, in real time; negative = undefined.
  float interstitial_delay = 30.0f;
  // Seconds; negative = undefined.
  std::int32_t banner_refresh = 30;
  // 255 = undefined.
  std::uint8_t loadingMode = static_cast<std::uint8_t>(LoadingManagerMode::Optimal);
  AdSizeName banner_size = AdSizeName::Standard;

  // Local only: a downloaded document never changes these.
  // Base address of the ads-settings server (https only); empty: no download.
  std::string remote_url;
  // Checked by the server in the request's hash; never logged.
  std::string request_salt;
  // Real seconds a scene switch waits for a shown advertisement to report closed.
  float show_close_timeout = 10.0f;
  // The desktop mediation also fills its waterfalls with the test network "Dummy".
  bool use_dummy_ads = false;
  // Desktop runs of the Android paths: the acted-out SDK fills every request.
  bool fake_sdk_fill = false;

  // The starting point of a downloaded document: undefined wherever the format has an undefined.
  static AdsSettingsData EmptyForOverwrite() {
    AdsSettingsData data;
    data.ask_consent = data.children_tagged = data.for_families = 5;
    data.interstitial_delay = -1.0f;
    data.banner_refresh = -1;
    data.loadingMode = 255;
    return data;
  }
};

}  // namespace TOLM::ADS::Core
