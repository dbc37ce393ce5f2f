#pragma once

namespace Engine {

// The game clocks. Scaled time follows the time scale; real time does not. The frame loop
// drives them; everything else only reads (and sets the time scale).
class Time {
 public:
  static constexpr double kFrameDuration = 1.0 / 60.0;

  // Scaled seconds of the current frame (the fixed step inside fixed steps).
  static float DeltaTime();
  static float UnscaledDeltaTime();
  // Scaled seconds since start (the fixed-step clock inside fixed steps).
  static double TimeSinceStart();
  // Real seconds since start, as of the beginning of the frame.
  static double UnscaledTime();
  // Real seconds since start, read now (may move inside a frame when the backend drives it).
  static double RealtimeSinceStartup();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static long FrameCount();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static bool InFixedStep();

  // --- driven by the frame loop ---
  static void Reset();
  // Starts a frame that lasted `real_seconds` of real time.
  static void BeginFrame(double real_seconds);
  // Returns true and enters one fixed step while scaled time has steps left to run.
  static bool BeginFixedStep();
  static void EndFixedStep();
  // Moves the real clock without starting a frame (a stalled or slow real world).
  static void AdvanceRealtime(double seconds);
};

}  // namespace Engine
