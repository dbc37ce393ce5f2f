/*
 * Turns the SDK's JSON status texts into typed records or name lists, and sends the ignore toggle
 * back over the Java bridge. The list parsers share ParseInfos for the outer object, and both
 * record parsers share Read for a single entry. Failures travel up as results carrying a message.
 */
#include "ads/android/AdStatusHandler.h"

#include "engine/format/Json.h"
#include "engine/platform/JavaBridge.h"

namespace TOLM::ADS::Android {
namespace {

// The default passed for a record's missing state.
constexpr std::int32_t kPending = 4;

Engine::Result<Core::AdStatusInfo> Read(const nlohmann::json& record) {
  using R = Engine::Result<Core::AdStatusInfo>;
  // Must come first: nlohmann's value() throws on anything but an object.
  if (!record.is_object()) return R::Failure("a status record is not an object");
  Core::AdStatusInfo info;
  std::int32_t type = -1;
  // A missing member becomes a JSON null instead of an exception. The range is checked before the
  // cast below, so a type of 4 is refused and never becomes an enum value.
  if (!Engine::Json::Read(record.value("type", nlohmann::json()), type) || (type < 0 || type > 3))
    return R::Failure("a status record has no ad type");
  info.type = static_cast<Core::AdType>(type);
  if (!Engine::Json::Read(record.value("name", nlohmann::json()), info.name))
    return R::Failure("a status record has no network name");
  info.state = Engine::Json::Get<std::int32_t>(record, "state", kPending);
  // The flag arrives as a number, and only exactly 1 means ready.
  info.ready = Engine::Json::Get<std::int32_t>(record, "ready", 0) == 1;
  info.error = Engine::Json::Get<std::string>(record, "error", "");
  info.version = Engine::Json::Get<std::string>(record, "version", "");
  return R::Success(std::move(info));
}

Engine::Result<nlohmann::json> ParseInfos(std::string_view json) {
  using R = Engine::Result<nlohmann::json>;
  // Checked before parsing, so an oversized text costs no parsing work. The limit is 65536 bytes:
  // that many pass, one more fails.
  if (json.size() > AdStatusHandler::kMaxText) return R::Failure("the status text is too long");
  auto parsed = Engine::Json::Parse(json);
  if (!parsed) return R::Failure(parsed.Error());
  if (!parsed->is_object() || !parsed->contains("infos") || !(*parsed)["infos"].is_array())
    return R::Failure("the status text has no list of infos");
  return R::Success((*parsed)["infos"]);
}

}  // namespace

void AdStatusHandler::ToggleIgnoreMode() const {
  Engine::JavaBridge::Current().Call(bridge_, "toggleIgnoreModeFor",
                                     static_cast<std::int32_t>(info_.type), info_.name);
}

Engine::Result<Core::AdStatusInfo> AdStatusHandler::Parse(std::string_view json) {
  using R = Engine::Result<Core::AdStatusInfo>;
  if (json.size() > kMaxText) return R::Failure("the status text is too long");
  auto parsed = Engine::Json::Parse(json);
  if (!parsed) return R::Failure(parsed.Error());
  return Read(*parsed);
}

Engine::Result<std::vector<Core::AdStatusInfo>> AdStatusHandler::ParseArray(std::string_view json) {
  using R = Engine::Result<std::vector<Core::AdStatusInfo>>;
  // Empty text is a valid answer with no records; without this line it would go to the JSON
  // parser, as it does in Parse.
  if (json.empty()) return R::Success({});
  auto infos = ParseInfos(json);
  if (!infos) return R::Failure(infos.Error());
  std::vector<Core::AdStatusInfo> list;
  for (const nlohmann::json& record : *infos) {
    auto info = Read(record);
    // One bad record fails the whole list, and those already read are dropped.
    if (!info) return R::Failure(info.Error());
    list.push_back(std::move(*info));
  }
  return R::Success(std::move(list));
}

Engine::Result<std::vector<std::string>> AdStatusHandler::ParseOrder(std::string_view json) {
  using R = Engine::Result<std::vector<std::string>>;
  if (json.empty()) return R::Success({});
  auto infos = ParseInfos(json);
  if (!infos) return R::Failure(infos.Error());
  std::vector<std::string> names;
  for (const nlohmann::json& record : *infos) {
    std::string name;
    // Only the name is needed here, so entries without type or state are accepted. The object test
    // guards the value() call after it.
    if (!record.is_object() || !Engine::Json::Read(record.value("name", nlohmann::json()), name))
      return R::Failure("an order entry has no name");
    names.push_back(std::move(name));
  }
  return R::Success(std::move(names));
}

}  // namespace TOLM::ADS::Android
