#include "app/ProgressReport.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/format/EnumNames.h"
#include "game/autoplay/Autoplayer.h"
#include "game/progress/AppData.h"

namespace {

// A story scene has no age, kilocalories or stars.
nlohmann::json ResultEntry(const AutoplayRecord::Result& result) {
  nlohmann::json entry = {{"level", result.level},
                          {"seconds", std::round(result.seconds * 100) / 100}};
  if (result.story) return entry;
  entry["age"] = result.age;
  entry["kkal"] = result.kkal;
  entry["stars"] = result.stars;
  return entry;
}

nlohmann::json AutoplayPart() {
  const AutoplayRecord& record = Autoplayer::Record();
  nlohmann::json part = {{"levels_played", record.levels_played.Items()},
                         {"finished", record.finished}};
  if (!record.requested) return part;
  part["levels_played_dropped"] = record.levels_played.Dropped();
  nlohmann::json results = nlohmann::json::array();
  for (const AutoplayRecord::Result& result : record.results.Items())
    results.push_back(ResultEntry(result));
  part["results"] = results;
  part["results_dropped"] = record.results.Dropped();
  nlohmann::json skipped = nlohmann::json::array();
  for (const AutoplayRecord::Skip& skip : record.skipped.Items())
    skipped.push_back({{"level", skip.level}, {"reason", skip.reason}});
  part["skipped"] = skipped;
  part["skipped_dropped"] = record.skipped.Dropped();
  nlohmann::json unlocks = nlohmann::json::array();
  for (const AutoplayRecord::Unlock& unlock : record.unlocks.Items())
    unlocks.push_back(
        {{"level", unlock.level}, {"replayed", unlock.replayed}, {"opened", unlock.opened}});
  part["unlocks"] = unlocks;
  part["unlocks_dropped"] = record.unlocks.Dropped();
  part["kkal_added"] = record.kkal_added;
  if (!record.failure.empty()) part["failure"] = record.failure;
  return part;
}

}  // namespace

void AddProgressReport(nlohmann::json& report) {
  const AppData& progress = AppData::GetInstance();
  nlohmann::json stars = nlohmann::json::object();
  for (const GameScenes level : Engine::EnumNames<GameScenes>::Values())
    stars[std::string(Engine::EnumNames<GameScenes>::ToString(level))] =
        progress.GetStarsCount(level);
  report["progress"] = {{"kkal", progress.GetBurntKkal()},
                        {"stars", stars},
                        {"games_played", progress.GetTotalGamesPlayed()},
                        {"age", progress.IsGameFivePlus() ? 5 : 2},
                        {"autoplay", AutoplayPart()}};
}
