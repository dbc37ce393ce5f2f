/*
 * Holds one process-wide pair of function pointers and forwards each query to it, with a fallback
 * for a null pointer.
 */
#include "foundation/TextLookup.h"

namespace TOLM {
namespace {

// Built on first use, so Install works even during static initialization.
TextLookup::Provider& Installed() {
  static TextLookup::Provider provider;
  return provider;
}

}  // namespace

// Replaces both pointers together.
void TextLookup::Install(Provider provider) {
  Installed() = provider;
}

Localization::Language TextLookup::Language() {
  const Provider& provider = Installed();
  return provider.language ? provider.language() : Localization::Language::English;
}

std::string TextLookup::GetString(std::string_view key, std::string_view default_value) {
  const Provider& provider = Installed();
  return provider.text ? provider.text(key, default_value) : std::string(default_value);
}

}  // namespace TOLM
