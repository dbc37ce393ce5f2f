#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/time/Time.h"

namespace Engine {

void HeadlessBackend::Step() { runtime_.Frame(Time::kFrameDuration); }

long HeadlessBackend::Run(long frames, const std::function<bool()>& stop) {
  long done = 0;
  while ((frames < 0 || done < frames) && !runtime_.QuitRequested()) {
    if (stop && stop()) break;
    Step();
    ++done;
  }
  return done;
}

void HeadlessBackend::AdvanceRealtime(double seconds) { Time::AdvanceRealtime(seconds); }

}  // namespace Engine
