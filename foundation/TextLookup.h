#pragma once
#include <string>
#include <string_view>

#include "foundation/Language.h"

namespace TOLM {

// What the layers under localization ask of it: the game's current language and a text by key.
// Localization installs itself at set-up; without it the answers are English and the caller's
// default.
class TextLookup {
 public:
  struct Provider {
    Localization::Language (*language)() = nullptr;
    std::string (*text)(std::string_view key, std::string_view default_value) = nullptr;
  };

  // Code, not run state: installed once, it serves every run.
  static void Install(Provider provider);
  static Localization::Language Language();
  static std::string GetString(std::string_view key, std::string_view default_value);
};

}  // namespace TOLM
