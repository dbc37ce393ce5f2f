/*
 * Gathers the engine's own figures into one JSON object, lets the contributors add theirs, and
 * writes the result as indented text. Contributors run last, in the order they were added, so they
 * can read or replace the common fields.
 */
#include "app/RunReport.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/StateHash.h"
#include "engine/content/PrefsStore.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

nlohmann::json RunReport::Build(const Engine::Runtime& runtime) const {
  using Engine::Log;
  using Engine::LogType;
  nlohmann::json report;
  report["frames"] = Engine::Time::FrameCount();
  report["time"] = Engine::Time::TimeSinceStart();
  report["real_time"] = Engine::Time::RealtimeSinceStartup();
  report["active_scene"] = runtime.Scenes().ActiveScene().name;
  report["scene_history"] = runtime.SceneHistory();
  report["scene_history_dropped"] = runtime.SceneHistoryDropped();
  report["log"] = {{"errors", Log::Count(LogType::Error) + Log::Count(LogType::Exception)},
                   {"warnings", Log::Count(LogType::Warning)}};
  nlohmann::json prefs = nlohmann::json::object();
  // Each value keeps its stored type, so a number is not written as a string. The key is captured
  // through an alias because C++17 lambdas cannot capture a structured binding.
  for (const auto& [key, value] : Engine::PrefsStore::Values())
    std::visit([&prefs, &name = key](const auto& v) { prefs[name] = v; }, value);
  report["prefs"] = prefs;
  report["state_hash"] = StateHash(Engine::World::Current());
  for (const Contributor& add : contributors_) add(report);
  return report;
}

bool RunReport::Write(const Engine::Runtime& runtime, const std::string& path) const {
  std::ofstream out(path, std::ios::trunc);
  // If the file did not open, the stream has already failed and the check below reports it.
  if (out) out << Build(runtime).dump(2) << '\n';
  // Most write errors (a full disk) show only when the buffered data reaches the file.
  out.close();
  if (out.fail()) {
    Engine::Log::Error("Cannot write the report to " + path);
    return false;
  }
  return true;
}
