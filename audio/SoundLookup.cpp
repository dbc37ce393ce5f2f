/*
 * Finds clips by name, ignoring ASCII case, in two maps: one for the current language with its
 * fallback, one for clips shared by all languages. The first lookup or added clip loads the
 * folders, and a later language change reloads only the language map. Names are lowered both when
 * stored and when looked up, so the two ways of making a key must agree.
 */
#include "audio/SoundLookup.h"

#include "engine/audio/AudioClips.h"
#include "engine/format/Ascii.h"
#include "engine/format/EnumNames.h"
#include "engine/log/Log.h"
#include "engine/runtime/RunState.h"
#include "foundation/ArgumentError.h"
#include "foundation/LogException.h"

namespace TOLM::Audio {

SoundLookup::ClipMap SoundLookup::language_sounds_;
SoundLookup::ClipMap SoundLookup::nonlanguage_sounds_;
Localization::Language SoundLookup::language_ = Localization::Language::English;
Localization::Language SoundLookup::fallback_ = Localization::Language::None;
bool SoundLookup::loaded_ = false;
const Engine::RunState::Registration kRunState{Engine::RunLayer::Audio, "SoundLookup",
                                               &SoundLookup::Reset};

namespace {

constexpr const char* kTag = "LocalizationManager: ";
constexpr const char* kNonLanguageFolder = "Sounds/NonLanguage/";
constexpr const char* kLanguageFolder = "Sounds/MultiLanguage/";

std::string Folder(Localization::Language language) {
  return kLanguageFolder +
         std::string(Engine::EnumNames<Localization::Language>::ToString(language)) + "/";
}

std::string Key(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = Engine::Ascii::ToLower(c);
  return key;
}

// The key of a name looked up while playing, built without allocating when it is short.
class LookupKey {
 public:
  // view_ may point into this object's own buffer_, so a copy would go on reading the original's
  // characters.
  LookupKey(const LookupKey&) = delete;
  LookupKey& operator=(const LookupKey&) = delete;
  explicit LookupKey(std::string_view name) {
    // A name of 96 characters still fits the buffer; one of 97 goes to long_.
    if (name.size() > sizeof buffer_) {
      long_ = Key(name);
      view_ = long_;
      return;
    }
    for (std::size_t i = 0; i < name.size(); ++i) buffer_[i] = Engine::Ascii::ToLower(name[i]);
    view_ = std::string_view(buffer_, name.size());
  }
  std::string_view View() const { return view_; }

 private:
  char buffer_[96];
  std::string long_;
  std::string_view view_;
};

}  // namespace

void SoundLookup::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  for (Clip& clip : Engine::AudioClips::LoadFolder(kNonLanguageFolder))
    Add(std::move(clip), nonlanguage_sounds_);
  LoadLanguageSounds();
}

void SoundLookup::LoadLanguageSounds() {
  // Clips given to AddSound as multilanguage live in this map too, so a language change drops
  // them.
  language_sounds_.clear();
  for (Clip& clip : Engine::AudioClips::LoadFolder(Folder(language_)))
    Add(std::move(clip), language_sounds_);
  if (fallback_ == Localization::Language::None || fallback_ == language_) return;
  // try_emplace leaves an existing key alone, so the fallback fills only the gaps: a clip found in
  // both folders stays in the current language. The move is just a cast until the map takes the
  // clip, so its name can still be read for the key.
  for (Clip& clip : Engine::AudioClips::LoadFolder(Folder(fallback_)))
    language_sounds_.try_emplace(Key(clip->Name()), std::move(clip));
}

// The first clip under a key wins; a later one is logged and dropped. Names that differ only in
// case collide.
void SoundLookup::Add(Clip clip, ClipMap& map) {
  std::string key = Key(clip->Name());
  if (map.contains(key)) {
    LogException(
        ArgumentError("key", "An item with the same key has already been added. Key: " + key),
        std::string(kTag) + "Can't add sound [" + clip->Name() + "]");
    return;
  }
  map.emplace(std::move(key), std::move(clip));
}

Clip SoundLookup::GetSound(std::string_view name) {
  EnsureLoaded();
  // Must outlive key, which is a view into it.
  const LookupKey lookup(name);
  const std::string_view key = lookup.View();
  if (const auto found = language_sounds_.find(key); found != language_sounds_.end())
    return found->second;
  // With no shared clips loaded, a miss returns null without the error line below.
  if (nonlanguage_sounds_.empty()) return nullptr;
  if (const auto found = nonlanguage_sounds_.find(key); found != nonlanguage_sounds_.end())
    return found->second;
  Engine::Log::Error(std::string(kTag) + "Sound [" + std::string(name) + "] not found!");
  return nullptr;
}

void SoundLookup::Prepare(std::string_view name) {
  // Decodes the clip ahead of its first play; a name that isn't found is handled by GetSound and
  // decodes nothing.
  if (const Clip clip = GetSound(name)) clip->Decode();
}

void SoundLookup::AddSound(Clip clip, bool multilanguage) {
  if (!clip) {
    Engine::Log::Error(std::string(kTag) + "You try to add the NULL AudioClip");
    return;
  }
  // Loading comes first, because the initial load clears the language map and would lose a clip
  // added before it.
  EnsureLoaded();
  Add(std::move(clip), multilanguage ? language_sounds_ : nonlanguage_sounds_);
}

void SoundLookup::SetLanguage(Localization::Language language, Localization::Language fallback) {
  language_ = language;
  fallback_ = fallback;
  // Before the first load the choice is only remembered, and EnsureLoaded reads the right folders
  // later.
  if (loaded_) LoadLanguageSounds();
}

void SoundLookup::Reset() {
  language_sounds_.clear();
  nonlanguage_sounds_.clear();
  language_ = Localization::Language::English;
  fallback_ = Localization::Language::None;
  // The next lookup loads the folders again, in English without a fallback unless SetLanguage is
  // called first.
  loaded_ = false;
}

}  // namespace TOLM::Audio
