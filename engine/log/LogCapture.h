/*
 * Declares a scoped recorder that ties a log listener to an object's lifetime and keeps the lines
 * for later queries.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace Engine {

// Records every log line while alive; tests read what was written.
class LogCapture {
 public:
  struct Entry {
    LogType type;
    std::string message;
    std::string stack;
  };

  explicit LogCapture(bool mute_stderr = true);
  ~LogCapture();
  // The listener captures this, and a copy would carry the same key, so its destructor would
  // unregister the original's listener.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Entry>& Entries() const { return entries_; }
  bool Contains(LogType type, std::string_view message) const;
  bool ContainsSubstring(LogType type, std::string_view part) const;
  std::size_t Count(LogType type) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
  int key_;
  bool muted_;
};

}  // namespace Engine
