/*
 * Maps JSON keys to the members of the provider entry and the settings record, giving the parser
 * one table for the asset, the download and its cached copy.
 */
#pragma once
#include "ads/AdsSettingsData.h"
#include "engine/format/Json.h"

// The member names of the settings asset and of the downloaded document.
template <>
struct Engine::JsonFields<TOLM::ADS::Mediation::MediationInfo> {
  using M = TOLM::ADS::Mediation::MediationInfo;
  // The strings are the file and server format: a member can be renamed freely, but changing a key
  // stops existing documents from filling it.
  static constexpr std::tuple fields{
      JsonField{"net", &M::net},
      JsonField{"label", &M::label},
      JsonField{"settings", &M::settings},
      JsonField{"lvl", &M::lvl},
      JsonField{"load_mode", &M::load_mode},
      JsonField{"blacklist_os", &M::blacklist_os},
  };
};

// A new member of the record needs an entry here to be read from JSON.
template <>
struct Engine::JsonFields<TOLM::ADS::Core::AdsSettingsData> {
  using S = TOLM::ADS::Core::AdsSettingsData;
  // Local-only members are listed too because the asset supplies them; the text overload of
  // Overwrite puts their earlier values back after filling from a document. Banner, Interstitial
  // and Rewarded hold zero-based positions in providers.
  static constexpr std::tuple fields{
      JsonField{"Banner", &S::Banner},
      JsonField{"Interstitial", &S::Interstitial},
      JsonField{"Rewarded", &S::Rewarded},
      JsonField{"providers", &S::providers},
      JsonField{"Location", &S::Location},
      JsonField{"admob_app_id", &S::admob_app_id},
      JsonField{"applovin_app_id", &S::applovin_app_id},
      JsonField{"ironsource_app_id", &S::ironsource_app_id},
      JsonField{"target_ad_root", &S::target_ad_root},
      JsonField{"allow_endless", &S::allow_endless},
      JsonField{"children_tagged", &S::children_tagged},
      JsonField{"for_families", &S::for_families},
      JsonField{"ratingFilter", &S::ratingFilter},
      JsonField{"ask_consent", &S::ask_consent},
      JsonField{"analyticsCollection", &S::analyticsCollection},
      JsonField{"debugMode", &S::debugMode},
      JsonField{"interstitial_delay", &S::interstitial_delay},
      JsonField{"banner_refresh", &S::banner_refresh},
      JsonField{"loadingMode", &S::loadingMode},
      JsonField{"banner_size", &S::banner_size},
      JsonField{"remote_url", &S::remote_url},
      JsonField{"request_salt", &S::request_salt},
      JsonField{"show_close_timeout", &S::show_close_timeout},
      JsonField{"use_dummy_ads", &S::use_dummy_ads},
      JsonField{"fake_sdk_fill", &S::fake_sdk_fill},
  };
};
