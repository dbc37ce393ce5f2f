// The project's settings records, read from the assets folder as at start-up.
#include "foundation/EditorTOLMSettings.h"
#include "foundation/TOLMSettings.h"
#include "fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::MuteLog();
  Fuzz::UseScratchAssets();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::WriteAsset("ProjectSettings.json", Fuzz::Text(data, size));
  Fuzz::WriteAsset("EditorProjectSettings.json", Fuzz::Text(data, size));
  TOLM::TOLMSettings::ReloadForTests();
  TOLM::EditorTOLMSettings::ReloadForTests();
  return 0;
}
