#pragma once

// Tomorrow's reminder to come back and play, set from the main menu.
class DailyReminder {
 public:
  // Minutes after midnight.
  static constexpr int kTimeOfDay = 17 * 60;

  // Adds the scene object carrying the reminder to the scene being built.
  static void Build();
};
