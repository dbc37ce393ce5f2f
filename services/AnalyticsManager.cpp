/*
 * Passes named events to the subscribed loggers and counts them by name. The first subscription
 * hooks scene changes and queues the start event, so both take the same Log path as outside
 * callers: name check, platform check, then Dispatch. The logger list, the counts, the set-up flag
 * and game_mode are static state that Reset clears, after which the next subscription sets up
 * again.
 */
#include "services/AnalyticsManager.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/runtime/RunState.h"
#include "engine/scene/SceneManager.h"
#include "foundation/LogException.h"
#include "foundation/NextFrameCall.h"

namespace TOLM {
namespace {

std::vector<AnalyticsManager::Logger> loggers;
std::map<std::string, int, std::less<>> dispatched;
bool set_up = false;

}  // namespace

int AnalyticsManager::game_mode = 0;

void AnalyticsManager::Log(std::string_view event_name, const AnalyticsFields& fields) {
  if (event_name.empty() || event_name.size() > kMaxNameLength) {
    Engine::Log::Error(std::string(kTag) + "Invalid parameter name: Param names can be 1.." +
                       std::to_string(kMaxNameLength) + " characters long!");
    return;
  }
  // The name is checked before the platform, so a bad name is reported on desktop too.
  if (!Engine::Application::IsMobilePlatform()) return;
  Dispatch(event_name, fields);
}

void AnalyticsManager::Log(AnalyticsEvents event, const AnalyticsFields& fields) {
  Log(Engine::EnumNames<AnalyticsEvents>::ToString(event), fields);
}

bool AnalyticsManager::validateParam(std::string_view param) {
  if (param.find_first_of(" :.") == std::string_view::npos) return true;
  Engine::Log::Error(std::string(kTag) +
                     "Invalid parameter name: Param names may only contain alphanumeric "
                     "characters and underscores '_', and must start with an alphabetic "
                     "character.\nName: " +
                     std::string(param));
  return false;
}

std::string AnalyticsManager::ConvertFieldsToString(const AnalyticsFields& fields) {
  std::string text;
  for (const AnalyticsField& field : fields) {
    // Each field adds at least its ':', so the text is empty only before the first one. A level of
    // 3 and a true won give "level:3;won:True".
    if (!text.empty()) text += ';';
    text += field.key + ':' + AnalyticsValueText(field.value);
  }
  return text;
}

void AnalyticsManager::SubscribeLogEvent(Logger logger) {
  if (!logger) return;
  SetUp();
  for (const Logger& present : loggers)
    if (present == logger) return;
  loggers.push_back(std::move(logger));
}

void AnalyticsManager::UnsubscribeLogEvent(const Logger& logger) {
  std::erase(loggers, logger);
}

const std::map<std::string, int, std::less<>>& AnalyticsManager::DispatchedByName() {
  return dispatched;
}

void AnalyticsManager::Reset() {
  // The scene manager that was followed ends with its run.
  loggers.clear();
  dispatched.clear();
  set_up = false;
  game_mode = 0;
}

void AnalyticsManager::SetUp() {
  if (set_up) return;
  set_up = true;
  Engine::SceneManager::Current().activeSceneChanged.Add(&OnActiveSceneChanged);
  // Delayed because SetUp runs before SubscribeLogEvent has added the logger: logged here at once,
  // the event would find an empty list and Dispatch would drop it.
  NextFrameCall::Add(&LogStartApplication);
}

void AnalyticsManager::LogStartApplication() {
  Log(AnalyticsEvents::StartApplication);
}

void AnalyticsManager::OnActiveSceneChanged(Engine::Scene, Engine::Scene next) {
  std::string screen = next.name;
  // Scene "Forest" in mode 2 is logged as "Forest_2", in mode 0 as "Forest".
  if (game_mode > 0) screen += "_" + std::to_string(game_mode);
  if (screen.empty()) return;
  Log(AnalyticsEvents::LogScreen, {{"message", screen}});
}

void AnalyticsManager::Dispatch(std::string_view event_name, const AnalyticsFields& fields) {
  // Leaving before the count keeps events that no logger received out of DispatchedByName.
  if (loggers.empty()) return;
  auto counted = dispatched.find(event_name);
  if (counted == dispatched.end()) counted = dispatched.emplace(std::string(event_name), 0).first;
  ++counted->second;
  // A copy, so a logger may unsubscribe while the event is handed round.
  const std::vector<Logger> current = loggers;
  for (const Logger& logger : current) {
    // Caught per logger, so one that throws does not keep the event from those after it.
    try {
      logger(event_name, fields);
    } catch (const std::exception& failure) {
      LogException(failure, std::string(kTag));
    }
  }
}

namespace {

const Engine::RunState::Registration kReset{Engine::RunLayer::Services, "AnalyticsManager",
                                            &AnalyticsManager::Reset};

}  // namespace

}  // namespace TOLM
