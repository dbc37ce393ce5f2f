// A character's rig.json, built into its parts as the scenes do.
#include "engine/runtime/Runtime.h"
#include "fuzz/support/FuzzInput.h"
#include "game/common/CharacterRig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::MuteLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A fresh run each time, so that parts and sprites do not pile up.
  Engine::Runtime runtime;
  Fuzz::WriteAsset("Sprites/Characters/Fuzz/rig.json", Fuzz::Text(data, size));
  CharacterRig::Build("Fuzz", nullptr);
  return 0;
}
