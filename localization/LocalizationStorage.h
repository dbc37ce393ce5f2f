#pragma once
#include "foundation/Language.h"
#include "foundation/SafeEvent.h"

namespace TOLM::Localization {

// Makes a language ready: its clips, then its text table. One instance per run. The clips
// themselves live in the audio layer's SoundLookup, which the audio controller asks.
class LocalizationStorage {
 public:
  // Raised each time a language has been made ready.
  static SafeEvent<Language> OnLanguageLoaded;

  virtual ~LocalizationStorage() = default;

  // The detected language.
  virtual void InitLanguage() = 0;
  // `save` false keeps the choice out of the prefs store (a language asked for by the command
  // line holds for one run).
  virtual void InitLanguage(Language required_lang, bool save = true) = 0;
  // The detected language while none is ready.
  virtual Language GetLoadedLang() const;
  virtual bool IsLanguageReady() const { return loaded_lang != Language::None; }

  static void ResetRun();

 protected:
  void SetReadyLanguage(Language lang, bool save);

  Language loaded_lang = Language::None;
};

}  // namespace TOLM::Localization
