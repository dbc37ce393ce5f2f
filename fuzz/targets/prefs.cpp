// The prefs file, where the player's progress is kept.
#include <string>
#include <vector>

#include "engine/content/PrefsFile.h"
#include "fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Engine::PrefsValues values;
  std::vector<std::string> rejected;
  if (!Engine::PrefsFile::Parse(Fuzz::Text(data, size), values, rejected)) return 0;
  // What was accepted saves and loads back unchanged.
  const std::string saved = Engine::PrefsFile::Serialize(values);
  Engine::PrefsValues reloaded;
  rejected.clear();
  if (!Engine::PrefsFile::Parse(saved, reloaded, rejected) || !rejected.empty()) __builtin_trap();
  if (Engine::PrefsFile::Serialize(reloaded) != saved) __builtin_trap();
  return 0;
}
