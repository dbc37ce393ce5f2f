/*
 * Creates the HTTPS client for the configured endpoint, makes it the engine's analytics service
 * and drives it. An empty or rejected endpoint leaves client_ as it was, and Update does nothing
 * while it is null. Creating the client already reads the queue file, so the endpoint is checked
 * first.
 */
#include "services/AnalyticsUploader.h"

#include <string>

#include "engine/content/DataFolders.h"
#include "engine/format/Url.h"
#include "engine/log/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/time/Time.h"
#include "foundation/TOLMSettings.h"

namespace TOLM {

std::shared_ptr<AnalyticsServiceClient> AnalyticsUploader::client_;

void AnalyticsUploader::InstallFromSettings() {
  Install(TOLMSettings::settings().analytics_endpoint_url);
}

void AnalyticsUploader::Install(std::string_view endpoint) {
  if (endpoint.empty()) return;
  if (!Engine::Url::IsAbsoluteHttps(endpoint)) {
    Engine::Log::Error("Analytics ► the analytics endpoint is not an absolute https address: " +
                       std::string(endpoint));
    return;
  }
  client_ = std::make_shared<AnalyticsServiceClient>(AnalyticsServiceClient::Settings{
      .endpoint = std::string(endpoint),
      .queue_file = Engine::DataFolders::Data() / kQueueFileName,
  });
  Engine::AnalyticsService::Install(client_);
  CheckAgent();
}

// The client starts and finishes batches only through this call; without it, events pile up to the
// queue's cap.
void AnalyticsUploader::Update() {
  if (client_) client_->Update(Engine::Time::RealtimeSinceStartup());
}

namespace {

const Engine::RunState::Registration kReset{Engine::RunLayer::Services, "AnalyticsUploader",
                                            &AnalyticsUploader::Reset};

}  // namespace

}  // namespace TOLM
