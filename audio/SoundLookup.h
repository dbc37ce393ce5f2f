#pragma once
#include <map>
#include <string>
#include <string_view>

#include "audio/AudioTypes.h"
#include "foundation/Language.h"

namespace TOLM::Audio {

// Finds a sound clip by name: the current language's clip first ("Sounds/MultiLanguage/<name>/"),
// the language-independent one ("Sounds/NonLanguage/") second. Names ignore case. The folders
// are read on first use in a run. Stands in for the localization layer's sound lookup.
class SoundLookup {
 public:
  // None, with an error line, when neither folder has the name. A project without
  // language-independent clips answers none silently for names the language lacks.
  static Clip GetSound(std::string_view name);
  // Decodes the clip of the name now, while a scene loads, so that its first play in the
  // middle of the game costs no more than any other.
  static void Prepare(std::string_view name);
  // Adds a clip under its name to the current language's clips or to the language-independent
  // ones; a name already there keeps its first clip.
  static void AddSound(Clip clip, bool multilanguage);

  static Localization::Language GetLanguage() { return language_; }
  // Replaces the language's clips with those of `language`; a name it lacks takes the clip of
  // `fallback` (None: no fallback), so a language without voice lines still speaks.
  static void SetLanguage(Localization::Language language,
                          Localization::Language fallback = Localization::Language::None);

  // The state of a fresh run: nothing loaded, English.
  static void Reset();

 private:
  using ClipMap = std::map<std::string, Clip, std::less<>>;

  static void EnsureLoaded();
  static void LoadLanguageSounds();
  static void Add(Clip clip, ClipMap& map);

  static ClipMap language_sounds_;
  static ClipMap nonlanguage_sounds_;
  static Localization::Language language_;
  static Localization::Language fallback_;
  static bool loaded_;
};

}  // namespace TOLM::Audio
