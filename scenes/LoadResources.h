#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "scenes/SceneLoaderBase.h"

namespace TOLM::SceneManagement {

// The wait for the resources a scene switch needs: each unfinished entry's own routine in turn,
// with progress that never rises faster than 100 % per second and the downloaded byte count.
class SceneLoaderBase::LoadResources : public Engine::IRoutine {
 public:
  LoadResources();

  bool Step() override { return body_.Step(); }
  const Engine::Wait& Current() const override { return body_.Current(); }
  void Reset() override { body_.Reset(); }

  float load_percent = 0;
  std::string loading_message;
  // What the service message shows while bytes are downloaded; empty while it is hidden.
  std::string service_text;
  float done_percent = 0;

 private:
  Engine::Routine Run();
  Engine::Routine HandleLoadable(std::shared_ptr<ILoadable> loadable);
  std::shared_ptr<ILoadable> NextUnfinished();
  // Steps the top of the stack; false when it ended or failed.
  bool StepTop();
  void ReportProgress(const ILoadable& loadable);
  void ShowBytes(const std::string& bytes);

  std::vector<std::shared_ptr<Engine::IRoutine>> stack_;
  Engine::Routine body_;
};

}  // namespace TOLM::SceneManagement
