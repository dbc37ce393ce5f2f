#include "engine/time/Time.h"

#include <algorithm>

namespace Engine {
namespace {

struct Clocks {
  double time = 0;
  double fixed_time = 0;
  double unscaled_time = 0;
  double realtime = 0;
  float delta = 0;
  float unscaled_delta = 0;
  float scale = 1;
  float fixed_delta = 0.02f;
  long frame_count = 0;
  bool in_fixed = false;
};

Clocks& State() {
  static Clocks clocks;
  return clocks;
}

// A frame never advances game time by more than this, so a stall does not jump the game.
constexpr double kMaxFrameDelta = 1.0 / 3.0;

}  // namespace

float Time::DeltaTime() {
  const Clocks& c = State();
  return c.in_fixed ? c.fixed_delta : c.delta;
}
float Time::UnscaledDeltaTime() {
  return State().unscaled_delta;
}
double Time::TimeSinceStart() {
  const Clocks& c = State();
  return c.in_fixed ? c.fixed_time : c.time;
}
double Time::UnscaledTime() {
  return State().unscaled_time;
}
double Time::RealtimeSinceStartup() {
  return State().realtime;
}
float Time::TimeScale() {
  return State().scale;
}
void Time::SetTimeScale(float scale) {
  State().scale = std::max(0.0f, scale);
}
long Time::FrameCount() {
  return State().frame_count;
}
float Time::FixedDeltaTime() {
  return State().fixed_delta;
}
void Time::SetFixedDeltaTime(float seconds) {
  State().fixed_delta = std::max(0.0001f, seconds);
}
bool Time::InFixedStep() {
  return State().in_fixed;
}

void Time::Reset() {
  State() = Clocks{};
}

void Time::BeginFrame(double real_seconds) {
  Clocks& c = State();
  c.frame_count++;
  c.realtime += std::max(0.0, real_seconds);
  // Real time moved by the backend between frames counts towards this frame.
  const double real_delta = c.realtime - c.unscaled_time;
  c.unscaled_time = c.realtime;
  c.unscaled_delta = static_cast<float>(real_delta);
  const double game_delta = std::min(real_delta, kMaxFrameDelta) * c.scale;
  c.delta = static_cast<float>(game_delta);
  c.time += game_delta;
}

bool Time::BeginFixedStep() {
  Clocks& c = State();
  // A small tolerance keeps steps from slipping a frame through rounding.
  if (c.fixed_time + c.fixed_delta > c.time + 1e-9) return false;
  c.fixed_time += c.fixed_delta;
  c.in_fixed = true;
  return true;
}

void Time::EndFixedStep() {
  State().in_fixed = false;
}

void Time::AdvanceRealtime(double seconds) {
  State().realtime += std::max(0.0, seconds);
}

}  // namespace Engine
