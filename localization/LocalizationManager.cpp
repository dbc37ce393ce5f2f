/*
 * Holds the active storage, the loaded text table and the keys that table lacked, as static state
 * that Reset clears. A language change goes to the storage, which calls back InitLanguageText to
 * start a loader; the loader answers through ResultLoadTextHandler, which installs the table or
 * turns to the main language. GetString reads the table held at that moment, so the earlier table
 * serves until a new one arrives. Initialize must run before SetLanguage, AddSound and GetSound
 * have any effect.
 */
#include "localization/LocalizationManager.h"

#include "audio/SoundLookup.h"
#include "engine/log/Log.h"
#include "engine/runtime/RunState.h"
#include "foundation/TOLMSettings.h"
#include "localization/Languages.h"
#include "localization/LoadableLangText.h"

namespace TOLM::Localization {

std::unique_ptr<LocalizationStorage> LocalizationManager::storage_;
std::optional<LocalizationText> LocalizationManager::text_;
Language LocalizationManager::requested_text_lang_ = Language::None;
std::set<std::string, std::less<>> LocalizationManager::missing_;
const Engine::RunState::Registration kRunState{Engine::RunLayer::Localization,
                                               "LocalizationManager", &LocalizationManager::Reset};

namespace {

constexpr const char* kTag = "LocalizationManager: ";
constexpr const char* kEarly =
    "] early. Resources are still being analyzed. Everything should be ready during the "
    "transition from the initialization scene.";

}  // namespace

void LocalizationManager::Initialize(std::unique_ptr<LocalizationStorage> storage_handler,
                                     Language target, bool save) {
  // Stored before the language is initialised, because that step may call back into this class,
  // where GetLanguage asks storage_.
  storage_ = std::move(storage_handler);
  // None means that no language was asked for, so the storage detects one.
  if (target != Language::None)
    storage_->InitLanguage(target, save);
  else
    storage_->InitLanguage();
}

void LocalizationManager::SetLanguage(Language lang) {
  // Without a storage the request is dropped. With one, the default save = true applies, so the
  // choice is meant to last beyond this run.
  if (storage_) storage_->InitLanguage(lang);
}

Language LocalizationManager::GetLanguage() {
  return storage_ ? storage_->GetLoadedLang() : Languages::DetectLanguage(false);
}

Language LocalizationManager::loaded_text_lang() {
  return text_ ? text_->loaded_lang : Language::None;
}

void LocalizationManager::SubscribeOnLanguageLoaded(SafeEvent<Language>::Handler handler) {
  LocalizationStorage::OnLanguageLoaded += std::move(handler);
}

void LocalizationManager::UnsubscribeOnLanguageLoaded(const SafeEvent<Language>::Handler& handler) {
  LocalizationStorage::OnLanguageLoaded -= handler;
}

std::string LocalizationManager::GetString(std::string_view key, std::string_view defValue) {
  if (!text_) {
    // With the format none no table is expected, so the default is returned without an error line.
    if (TOLMSettings::settings().locale_text_format != TextFormat::none)
      Engine::Log::Error(std::string(kTag) + "You try to get the string [" + std::string(key) +
                         kEarly);
    return std::string(defValue);
  }
  // The set compares with std::less<>, so the lookup works on the string_view, and a string is
  // built only the first time a key is missing.
  if (!text_->Contains(key) && !missing_.contains(key)) missing_.emplace(key);
  return text_->Get(key, defValue);
}

std::string LocalizationManager::FileExtension(TextFormat format) {
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot:
      return ".json";
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot:
      return ".xml";
    default:
      return "";
  }
}

void LocalizationManager::InitLanguageText(Language lang) {
  const auto& settings = TOLMSettings::settings();
  if (settings.locale_text_format == TextFormat::none || loaded_text_lang() == lang) {
    // Drops an answer still on its way. With English loaded and French requested, a return to
    // English sets this back to English, and the French table is then ignored by
    // ResultLoadTextHandler.
    requested_text_lang_ = loaded_text_lang();
    return;
  }
  requested_text_lang_ = lang;
  auto loader = std::make_shared<LoadableLangText>(
      settings.localized_text_path, settings.locale_text_format, &ResultLoadTextHandler, lang);
  loader->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(std::optional<LocalizationText> result,
                                                bool successfully, Language lang) {
  if (lang != requested_text_lang_) return;
  if (successfully && result) {
    text_ = std::move(result);
    text_->loaded_lang = lang;
    return;
  }
  Engine::Log::Warning(std::string(kTag) + "Text file for " + Languages::Name(lang) +
                       " not found !");
  const Language main = Languages::GetMainLanguage();
  // The fallback is tried once: if the main language fails too, lang equals main and the chain
  // ends. If the main language's table is already loaded, InitLanguageText keeps it without
  // loading again.
  if (lang != main) {
    InitLanguageText(main);
    return;
  }
  // Nothing to fall back to: the earlier table, if any, stays.
  requested_text_lang_ = loaded_text_lang();
}

void LocalizationManager::AddSound(Audio::Clip clip, bool multilanguage) {
  if (!clip) {
    Engine::Log::Error(std::string(kTag) + "You try to add the NULL AudioClip");
    return;
  }
  if (!storage_) {
    Engine::Log::Error(std::string(kTag) + "You try to add the AudioClip [" + clip->Name() +
                       kEarly);
    return;
  }
  Audio::SoundLookup::AddSound(std::move(clip), multilanguage);
}

Audio::Clip LocalizationManager::GetSound(std::string_view name) {
  if (!storage_) {
    Engine::Log::Error(std::string(kTag) + "You try to get the AudioClip [" + std::string(name) +
                       kEarly);
    return nullptr;
  }
  return Audio::SoundLookup::GetSound(name);
}

void LocalizationManager::Reset() {
  storage_.reset();
  text_.reset();
  requested_text_lang_ = Language::None;
  missing_.clear();
}

}  // namespace TOLM::Localization
