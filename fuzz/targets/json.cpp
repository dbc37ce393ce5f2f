// JSON text: the reader every record, settings file and download goes through.
#include <string>
#include <vector>

#include "engine/format/Json.h"
#include "fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parsed = Engine::Json::Parse(Fuzz::Text(data, size));
  if (!parsed) return 0;
  // Whatever was read writes out as text that reads back to the same value.
  const auto again = Engine::Json::Parse(parsed->dump());
  if (!again || *again != *parsed) __builtin_trap();
  // The checked readers take any kind of value without throwing.
  for (const auto& [name, value] : parsed->items()) {
    (void)Engine::Json::Get<int>(*parsed, name, 0);
    (void)Engine::Json::Get<float>(*parsed, name, 0);
    (void)Engine::Json::Get<std::string>(*parsed, name, "");
    std::vector<double> numbers;
    (void)Engine::Json::Read(value, numbers);
    std::uint8_t byte = 0;
    (void)Engine::Json::Read(value, byte);
  }
  return 0;
}
