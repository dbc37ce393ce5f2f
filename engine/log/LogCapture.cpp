/*
 * Registers a listener that copies each log line into entries_, and answers queries by scanning
 * those copies. The listener lives exactly as long as the object.
 */
#include "engine/log/LogCapture.h"

#include <algorithm>

namespace Engine {

LogCapture::LogCapture(bool mute_stderr) : muted_(mute_stderr) {
  key_ = Log::AddListener([this](const LogMessage& m) {
    // Copied into strings because the views need not outlive the call.
    entries_.push_back({m.type, std::string(m.message), std::string(m.stack)});
  });
  if (muted_) Log::SetStderrEnabled(false);
}

LogCapture::~LogCapture() {
  // The lambda holds this, so it must go before the members do.
  Log::RemoveListener(key_);
  if (muted_) Log::SetStderrEnabled(true);
}

bool LogCapture::Contains(LogType type, std::string_view message) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.type == type && e.message == message; });
}

bool LogCapture::ContainsSubstring(LogType type, std::string_view part) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    // An empty part matches every message of the type.
    return e.type == type && e.message.find(part) != std::string::npos;
  });
}

std::size_t LogCapture::Count(LogType type) const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [&](const Entry& e) { return e.type == type; }));
}

}  // namespace Engine
