#include "tests/support/Harness.h"

namespace Testing {

Harness::Harness() = default;

void Harness::AddScene(const std::string& name, std::function<void()> builder) {
  runtime_.Scenes().Register(name, std::move(builder));
}

bool Harness::RunUntil(const std::function<bool()>& done, long max_frames) {
  for (long i = 0; i < max_frames; ++i) {
    if (done()) return true;
    backend_.Step();
  }
  return done();
}

}  // namespace Testing
