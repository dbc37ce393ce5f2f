#pragma once
#include <vector>

#include "services/NotificationBuilder.h"

// Tomorrow's reminder to come back and play, set from the main menu.
class DailyReminder {
 public:
  // Minutes after midnight.
  static constexpr int kTimeOfDay = 17 * 60;

  // Adds the scene object carrying the reminder to the scene being built.
  static void Build();
  // English, and the device's language when the game has a text table for it: the reminder is
  // shown in the device's language.
  static std::vector<TOLM::NotificationBuilder::LocalizedNotify> Texts();
};
