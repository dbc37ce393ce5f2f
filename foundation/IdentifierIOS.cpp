/*
 * Loads the identity record on first use and keeps it in g_data. Parse reports bad text by
 * throwing, and Load turns that into a log entry and an empty record, so callers get usable data
 * either way.
 */
#include "foundation/IdentifierIOS.h"

#include <optional>
#include <stdexcept>

#include "engine/content/Resources.h"
#include "engine/format/Json.h"
#include "engine/format/JsonPlace.h"
#include "foundation/LogException.h"

namespace TOLM {
namespace {

std::optional<IdentifierIOS::Data> g_data;

IdentifierIOS::Data Parse(const std::string& text) {
  const auto json = Engine::Json::Parse(text);
  if (!json) throw std::runtime_error(json.Error());
  if (!json->is_object()) throw std::runtime_error("the record is not a JSON object");
  const Engine::JsonPlace record(*json, "IdentifierIOS");
  IdentifierIOS::Data data;
  data.bundle = record.Get<std::string>("bundle", "");
  data.id = record.Get<std::string>("id", "");
  return data;
}

IdentifierIOS::Data Load() {
  const auto text = Engine::Resources::LoadText("IdentifierIOS");
  if (!text) return {};
  try {
    return Parse(*text);
  } catch (const std::exception& e) {
    LogException(e, "IdentifierIOS");
    return {};
  }
}

}  // namespace

const IdentifierIOS::Data& IdentifierIOS::data() {
  // An empty record is cached too, so a missing or damaged resource is tried and logged once, not
  // on each call.
  if (!g_data) g_data = Load();
  return *g_data;
}

void IdentifierIOS::ReloadForTests() {
  // Ends the life of the record that earlier data() references point to.
  g_data.reset();
}

}  // namespace TOLM
