#include "engine/format/Json.h"

#include <string>

#include "engine/log/Log.h"

namespace Engine::Json {

Result<nlohmann::json> Parse(std::string_view text) {
  // Only the throwing parser tells where the text went wrong.
  try {
    return Result<nlohmann::json>::Success(nlohmann::json::parse(text));
  } catch (const nlohmann::json::exception& error) {
    return Result<nlohmann::json>::Failure(error.what());
  }
}

namespace Detail {

void WarnWrongKind(std::string_view name, const nlohmann::json& value) {
  Log::Warning("Json: member '" + std::string(name) + "' has the wrong kind (" + value.type_name() +
               "), value kept");
}

void WarnNotObject(const nlohmann::json& value) {
  Log::Warning(std::string("Json: expected an object, got ") + value.type_name());
}

}  // namespace Detail
}  // namespace Engine::Json
