/*
 * Picks the language of the run and starts LocalizationManager with it. RegisterStartup installs
 * the text lookups and queues Init for after the scene load; SetOverrideLanguage has to come
 * before Init, which reads the override. Init also records where the language came from, and
 * Reset, registered with RunState, puts both statics back to their starting values.
 */
#include "localization/InitLocalization.h"

#include <memory>

#include "engine/format/EnumNames.h"
#include "engine/log/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/StartupInitializers.h"
#include "foundation/AwakeStatic.h"
#include "foundation/TextLookup.h"
#include "localization/Languages.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationResources.h"

namespace TOLM::Localization {

Language InitLocalization::override_ = Language::None;
LanguageSource InitLocalization::source_ = LanguageSource::device;
const Engine::RunState::Registration kRunState{Engine::RunLayer::Localization, "InitLocalization",
                                               &InitLocalization::Reset};

namespace {

// Layers below ask before a table may be there (the loader's first message): they get their
// default, not the early-call error meant for the game's own lookups.
std::string Text(std::string_view key, std::string_view default_value) {
  if (!LocalizationManager::localization_text()) return std::string(default_value);
  return LocalizationManager::GetString(key, default_value);
}

}  // namespace

void InitLocalization::RegisterStartup() {
  TextLookup::Install({.language = &LocalizationManager::GetLanguage, .text = &Text});
  Engine::StartupInitializers::Register(Engine::StartupPhase::AfterSceneLoad,
                                        "InitLocalization.Init", &Init);
}

bool InitLocalization::SetOverrideLanguage(const std::string& name) {
  // Cleared first, so a name that fails to parse does not leave an earlier override in force.
  override_ = Language::None;
  if (name.empty()) return true;
  const auto lang = Engine::EnumNames<Language>::Parse(name, true);
  // None can parse as a name too, but here it means no override, so it is refused.
  if (!lang || *lang == Language::None) {
    Engine::Log::Error("LocalizationManager: no language is named " + name);
    return false;
  }
  override_ = *lang;
  return true;
}

void InitLocalization::Init() {
  AwakeStatic::Done(typeid(InitLocalization));
  Language target = override_;
  // An unavailable override is logged and dropped, and the choice falls to the stored or device
  // language as if none had been given.
  if (target != Language::None && !Languages::IsAvailable(target)) {
    Engine::Log::Error("LocalizationManager: Language are not available for project " +
                       Languages::Name(target));
    target = Language::None;
  }
  // The override wins over the stored language, and the device comes last. Only the override is
  // passed on below; with None the manager makes the choice itself.
  source_ = target != Language::None                        ? LanguageSource::option
            : Languages::StoredLanguage() != Language::None ? LanguageSource::stored
                                                            : LanguageSource::device;
  LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), target, false);
}

void InitLocalization::Reset() {
  override_ = Language::None;
  source_ = LanguageSource::device;
}

}  // namespace TOLM::Localization
