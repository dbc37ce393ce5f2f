/*
 * Logs a warning and fails the request inside Start, leaving nothing for Update to do.
 */
#include "engine/net/NullHttpTransport.h"

#include "engine/log/Log.h"

namespace Engine {

void NullHttpTransport::Start(std::shared_ptr<HttpRequest> request) {
  Log::Warning("HTTP GET " + request->Url() + " failed: no HTTP transport installed");
  request->Fail("No HTTP transport installed");
}

}  // namespace Engine
