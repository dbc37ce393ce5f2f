// An SVG sprite up to the point where its bytes go to the image loader: its size is read here.
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Runtime.h"
#include "fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::MuteLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Engine::Runtime runtime;
  Fuzz::WriteAsset("Sprites/box.svg", Fuzz::Text(data, size));
  // The library keeps what it read for the process, past the run.
  Engine::SpriteLibrary::Clear();
  (void)Engine::SpriteLibrary::Get("box");
  return 0;
}
