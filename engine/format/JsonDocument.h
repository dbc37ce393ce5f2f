#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/format/JsonPlace.h"

namespace Engine {

// A parsed record with the name of the file it came from, which every warning about it names.
struct JsonDocument {
  std::string file;
  nlohmann::json root;

  JsonPlace Root() const { return JsonPlace(root, file); }
};

}  // namespace Engine
