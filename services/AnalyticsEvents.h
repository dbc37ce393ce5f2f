/*
 * Pairs the system's event numbers with the texts they are logged under. AnalyticsManager turns a
 * value into its text before dispatch, and AnalyticsServiceLog compares that text with
 * StartApplication, CloseApplication and LogScreen, so renaming one of those three means changing
 * both places.
 */
#pragma once
#include <cstdint>

#include "engine/format/EnumNames.h"

namespace TOLM {

// The system's own event names: the name of a value is the event's name.
enum class AnalyticsEvents : std::int32_t {
  StartApplication = 0,
  CloseApplication = 1,
  LogScreen = 2,
  Promo = 3,
  VersionApplication = 4,
  Custom = 7,
  LevelComplete = 10,
  DownloadFromServer = 11,
  Notification = 12,
};

}  // namespace TOLM

// Stands outside TOLM because a template of Engine cannot be specialised from within another
// namespace.
template <>
struct Engine::EnumTable<TOLM::AnalyticsEvents> {
  static constexpr EnumName<TOLM::AnalyticsEvents> entries[] = {
      {TOLM::AnalyticsEvents::StartApplication, "StartApplication"},
      {TOLM::AnalyticsEvents::CloseApplication, "CloseApplication"},
      {TOLM::AnalyticsEvents::LogScreen, "LogScreen"},
      {TOLM::AnalyticsEvents::Promo, "Promo"},
      {TOLM::AnalyticsEvents::VersionApplication, "VersionApplication"},
      {TOLM::AnalyticsEvents::Custom, "Custom"},
      {TOLM::AnalyticsEvents::LevelComplete, "LevelComplete"},
      {TOLM::AnalyticsEvents::DownloadFromServer, "DownloadFromServer"},
      {TOLM::AnalyticsEvents::Notification, "Notification"},
  };
};
