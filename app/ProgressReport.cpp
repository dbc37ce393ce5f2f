/*
 * Turns the stored progress and the autoplayer's record into the "progress" part of the run
 * report. Lists that may have lost old entries go out together with a count of those dropped.
 * Beyond the levels played and the finished flag, autoplay details appear only when autoplay was
 * requested.
 */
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
  // Seconds keep two decimals: 12.3456 becomes 1234.56, rounds to 1235 and is stored as 12.35.
  nlohmann::json entry = {{"level", result.level},
                          {"seconds", std::round(result.seconds * 100) / 100}};
  if (result.story) return entry;
  entry["age"] = result.age;
  entry["kkal"] = result.kkal;
  entry["stars"] = result.stars;
  return entry;
}

// A capped list of the run and how many older entries it dropped.
template <class List, class ToJson>
void AddBounded(nlohmann::json& part, const std::string& name, const List& list, ToJson to_json) {
  // Starts as an explicit array so that an empty list is written as [] and not as null.
  nlohmann::json entries = nlohmann::json::array();
  for (const auto& item : list.Items()) entries.push_back(to_json(item));
  // One name makes both keys: "skipped" also yields "skipped_dropped".
  part[name] = entries;
  part[name + "_dropped"] = list.Dropped();
}

nlohmann::json AutoplayPart() {
  const AutoplayRecord& record = Autoplayer::Record();
  nlohmann::json part = {{"levels_played", record.levels_played.Items()},
                         {"finished", record.finished}};
  // The two fields above are there in every run, so a reader need not test for them.
  if (!record.requested) return part;
  part["levels_played_dropped"] = record.levels_played.Dropped();
  AddBounded(part, "results", record.results, &ResultEntry);
  AddBounded(part, "skipped", record.skipped, [](const AutoplayRecord::Skip& skip) {
    return nlohmann::json{{"level", skip.level}, {"reason", skip.reason}};
  });
  AddBounded(part, "unlocks", record.unlocks, [](const AutoplayRecord::Unlock& unlock) {
    return nlohmann::json{
        {"level", unlock.level}, {"replayed", unlock.replayed}, {"opened", unlock.opened}};
  });
  part["kkal_added"] = record.kkal_added;
  part["ads_closed"] = record.ads_closed;
  part["ads_closed_by_tap"] = record.ads_closed_by_tap;
  // The key exists only after a failure, so its presence alone marks one.
  if (!record.failure.empty()) part["failure"] = record.failure;
  return part;
}

}  // namespace

void AddProgressReport(nlohmann::json& report) {
  const AppData& progress = AppData::GetInstance();
  nlohmann::json stars = nlohmann::json::object();
  // Walks the enum itself, so a newly added level shows up here without a change.
  for (const GameScenes level : Engine::EnumNames<GameScenes>::Values())
    stars[std::string(Engine::EnumNames<GameScenes>::ToString(level))] =
        progress.GetStarsCount(level);
  report["progress"] = {{"kkal", progress.GetBurntKkal()},
                        {"stars", stars},
                        {"games_played", progress.GetTotalGamesPlayed()},
                        {"age", progress.IsGameFivePlus() ? 5 : 2},
                        {"autoplay", AutoplayPart()}};
}
