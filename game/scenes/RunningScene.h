#pragma once

// Running in the gym: Flumo on the treadmill, the trainer beside it, and the run button.
struct RunningScene {
  static constexpr const char* kName = "RunningScene";
  static void Build();
};
