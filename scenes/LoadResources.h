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
  // What the service message shows while bytes are downloaded; empty while this wait shows none.
  std::string service_text;
  float done_percent = 0;

 private:
  Engine::Routine Run();
  Engine::Routine HandleLoadable(std::shared_ptr<ILoadable> loadable);
  std::shared_ptr<ILoadable> NextUnfinished();
  bool HasFailed(const std::shared_ptr<ILoadable>& loadable) const;
  // The entry's own routine; none (and the entry failed) when asking for it fails.
  std::shared_ptr<Engine::IRoutine> Enumerator(const std::shared_ptr<ILoadable>& loadable);
  enum class StepResult { Waiting, Ended, Failed };
  StepResult StepTop();
  void ReportProgress(const ILoadable& loadable);
  void ShowBytes(const std::string& bytes);

  std::vector<std::shared_ptr<Engine::IRoutine>> stack_;
  // Entries whose own routine failed: done for this wait, or it would run them again for ever.
  std::vector<std::shared_ptr<ILoadable>> failed_;
  Engine::Routine body_;
};

}  // namespace TOLM::SceneManagement
