// pivots.json, read when the first sprite is looked up.
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Runtime.h"
#include "fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::MuteLog();
  Fuzz::WriteAsset("Sprites/box.svg", R"(<svg width="200" height="100"></svg>)");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Engine::Runtime runtime;
  Fuzz::WriteAsset("Sprites/pivots.json", Fuzz::Text(data, size));
  // The library keeps what it read for the process, past the run.
  Engine::SpriteLibrary::Clear();
  (void)Engine::SpriteLibrary::Get("box");
  return 0;
}
