// Input scripts, which replays and recordings read back.
#include "engine/input/InputScript.h"
#include "fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Engine::InputScript script = Engine::ParseInputScript(Fuzz::Text(data, size), "fuzz");
  if (script.events.size() > Engine::kMaxInputScriptEvents) __builtin_trap();
  return 0;
}
