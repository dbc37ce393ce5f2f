#include "engine/format/Json.h"

namespace Engine::Json {

Result<nlohmann::json> Parse(std::string_view text) {
  // Only the throwing parser tells where the text went wrong.
  try {
    return Result<nlohmann::json>::Success(nlohmann::json::parse(text));
  } catch (const nlohmann::json::exception& error) {
    return Result<nlohmann::json>::Failure(error.what());
  }
}

}  // namespace Engine::Json
