#pragma once
#include <string>

#include "foundation/Language.h"

namespace TOLM::Localization {

// How the language of this run was chosen.
enum class LanguageSource { device, stored, option };

// The start-up initialiser: after the start scene has loaded it makes the run's language ready.
class InitLocalization {
 public:
  // Registers the initialiser and lets the layers below ask for texts; before the runtime starts.
  static void RegisterStartup();
  // A language for this run only (the command line's), by its English name in any case; an
  // empty name clears it. False, with an error line, for a name that is no language.
  static bool SetOverrideLanguage(const std::string& name);
  static void Init();
  static LanguageSource Source() { return source_; }

  static void Reset();

 private:
  static Language override_;
  static LanguageSource source_;
};

}  // namespace TOLM::Localization
