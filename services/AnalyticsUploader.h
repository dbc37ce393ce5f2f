#pragma once
#include <memory>
#include <string_view>

#include "foundation/AgentObject.h"
#include "services/AnalyticsServiceClient.h"

namespace TOLM {

// Drives the analytics service's client from the frame loop.
class AnalyticsUploader : public AgentObject<AnalyticsUploader> {
 public:
  static constexpr std::string_view kQueueFileName = "AnalyticsQueue.json";

  // Installs the client for the endpoint of the project settings; an empty endpoint leaves
  // analytics unsent (the shipped setting), one that is not absolute https is refused.
  static void InstallFromSettings();
  // The same for a given endpoint.
  static void Install(std::string_view endpoint);
  // Null while no client is installed.
  static AnalyticsServiceClient* Client() { return client_.get(); }

  void Update() override;

  static void Reset() { client_.reset(); }

 private:
  static std::shared_ptr<AnalyticsServiceClient> client_;
};

}  // namespace TOLM
