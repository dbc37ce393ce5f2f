#pragma once
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/format/Json.h"
#include "engine/input/KeyCode.h"
#include "foundation/AudioGroupSettings.h"
#include "foundation/Language.h"
#include "foundation/PathInfo.h"
#include "foundation/TextFormat.h"
#include "foundation/TransitionMethod.h"

namespace TOLM {

// The project settings record "ProjectSettings". Members keep the defaults below when the
// record lacks them. Signing and other build secrets never belong here: the record ships inside
// the game.
struct TOLMSettingsData {
  // No version folder, and downloadable content version 1.
  static constexpr std::uint32_t kWithoutVersion = 0xFFFFFFFFu;

  std::string click_btn_sound = "Button - Click";
  bool audio_controller_debug = false;
  Localization::Language audio_standard_lang = Localization::Language::Russian;
  std::vector<AudioGroupSettings> audio_groups = {
      {.isMusicLike = false, .isSoloGroup = false, .volume_multiplier = 0.8f},
      {.isMusicLike = false, .isSoloGroup = false, .volume_multiplier = 1.0f},
      {.isMusicLike = true, .isSoloGroup = true, .volume_multiplier = 0.3f},
  };
  std::string android_analytics_id;
  std::string ios_analytics_id;
  std::string ads_target_group;
  bool scene_loader_debug = false;
  float transition_duration = 0.5f;
  std::string first_scene_name = "MainMenu";
  std::string video_player_scene_name = "VideoPlayer";
  TransitionMethod transition_method = TransitionMethod::Tween;
  std::vector<Localization::Language> available_languages = {Localization::Language::English,
                                                             Localization::Language::Russian};
  std::vector<Localization::Language> localized_local_storage;
  TextFormat locale_text_format = TextFormat::none;
  PathInfo localized_text_path{.prefix = "LanguageText/Text", .postfix = ""};
  bool asset_bundle_storage_enabled = false;
  std::string global_bundle_storage_path;
  std::uint32_t custom_global_assets_version = kWithoutVersion;
  std::vector<PathInfo> asssetbundle_pathes;
  std::uint8_t popul_notify_style = 1;
  std::string popul_notify_background_res;
  bool experimental_logic = false;
  bool portrait_orientation_only = false;
  bool static_awake_initialization = true;
  Engine::KeyCode resized_capture_hotkey = Engine::KeyCode::F12;
  bool locking_capture_aspects = false;

  // Store and link addresses. The store id or package name is appended to each.
  std::string app_store_page_url = "https://apps.apple.com/app/id";
  std::string app_store_campaign_url = "https://apps.apple.com/app/apple-store/id";
  std::string android_store_url = "market://details?id=";
  // The maker's dynamic-link host is link_host_prefix + store id + link_host_suffix.
  std::string link_host_prefix = "https://tolm";
  std::string link_host_suffix = ".links.example";
  // Where the store's application page is read for the version check; "" turns the check off.
  std::string store_page_host = "https://play.google.com";
  // The https endpoint that takes batches of analytics events; "" keeps them unsent.
  std::string analytics_endpoint_url;

  // The 32 ASCII characters of EncryptionTool's AES-256 key. Empty unless the record sets it,
  // so that no key is built into the program.
  std::string encryption_key;

  // The testers' hidden window and overlay; a store build turns them off here.
  bool debug_tools = false;
  // The code the hidden window asks for; empty accepts none.
  std::string hidden_info_code;

  // The platform's analytics id: iOS (and the macOS editor) or Android (and the Windows
  // editor); empty elsewhere.
  const std::string& analytics_id() const;
  // The custom version when it is set; 1 without a version folder; the application's numeric
  // version when the custom one is 0.
  std::uint32_t global_assets_version() const;
  // Empty without a version folder, else global_assets_version() as decimal text.
  std::string global_assets_version_folder() const;

  friend bool operator==(const TOLMSettingsData&, const TOLMSettingsData&) = default;
};

}  // namespace TOLM

template <>
struct Engine::JsonFields<TOLM::TOLMSettingsData> {
  using S = TOLM::TOLMSettingsData;
  static constexpr std::tuple fields{
      JsonField{"click_btn_sound", &S::click_btn_sound},
      JsonField{"audio_controller_debug", &S::audio_controller_debug},
      JsonField{"audio_standard_lang", &S::audio_standard_lang},
      JsonField{"audio_groups", &S::audio_groups},
      JsonField{"android_analytics_id", &S::android_analytics_id},
      JsonField{"ios_analytics_id", &S::ios_analytics_id},
      JsonField{"ads_target_group", &S::ads_target_group},
      JsonField{"scene_loader_debug", &S::scene_loader_debug},
      JsonField{"transition_duration", &S::transition_duration},
      JsonField{"first_scene_name", &S::first_scene_name},
      JsonField{"video_player_scene_name", &S::video_player_scene_name},
      JsonField{"transition_method", &S::transition_method},
      JsonField{"available_languages", &S::available_languages},
      JsonField{"localized_local_storage", &S::localized_local_storage},
      JsonField{"locale_text_format", &S::locale_text_format},
      JsonField{"localized_text_path", &S::localized_text_path},
      JsonField{"asset_bundle_storage_enabled", &S::asset_bundle_storage_enabled},
      JsonField{"global_bundle_storage_path", &S::global_bundle_storage_path},
      JsonField{"custom_global_assets_version", &S::custom_global_assets_version},
      JsonField{"asssetbundle_pathes", &S::asssetbundle_pathes},
      JsonField{"popul_notify_style", &S::popul_notify_style},
      JsonField{"popul_notify_background_res", &S::popul_notify_background_res},
      JsonField{"experimental_logic", &S::experimental_logic},
      JsonField{"portrait_orientation_only", &S::portrait_orientation_only},
      JsonField{"static_awake_initialization", &S::static_awake_initialization},
      JsonField{"resized_capture_hotkey", &S::resized_capture_hotkey},
      JsonField{"locking_capture_aspects", &S::locking_capture_aspects},
      JsonField{"app_store_page_url", &S::app_store_page_url},
      JsonField{"app_store_campaign_url", &S::app_store_campaign_url},
      JsonField{"android_store_url", &S::android_store_url},
      JsonField{"link_host_prefix", &S::link_host_prefix},
      JsonField{"link_host_suffix", &S::link_host_suffix},
      JsonField{"store_page_host", &S::store_page_host},
      JsonField{"analytics_endpoint_url", &S::analytics_endpoint_url},
      JsonField{"encryption_key", &S::encryption_key},
      JsonField{"debug_tools", &S::debug_tools},
      JsonField{"hidden_info_code", &S::hidden_info_code},
  };
};
