#pragma once
#include <cstdint>

#include "localization/LanguageTextKey.h"

namespace TOLM::Localization {

// A label keyed by a fixed alias instead of a free key; "####" until its table has the text.
class LanguageText : public LanguageTextKey {
 public:
  enum class AliasNames : std::int32_t { play_btn = 0 };

  AliasNames alias = AliasNames::play_btn;

  void OnEnable() override;
};

}  // namespace TOLM::Localization
