/*
 * One key with its text, the entry type of LocalizationText.
 */
#pragma once
#include <string>

namespace TOLM::Localization {

struct LocalTextData {
  std::string key;
  std::string text;
};

}  // namespace TOLM::Localization
