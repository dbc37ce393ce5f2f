/*
 * Keeps one process-wide state behind a mutex. The severity helpers all go through Write, which
 * counts the line, prints it unless stderr is muted, and then passes it to the listeners in the
 * order they were added. Listeners therefore run on the thread that logs, before Write returns.
 */
#include "engine/log/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct LogState {
  // Recursive because Write calls listeners with the lock held: one that calls back into Log, say
  // Count, locks again on the same thread.
  std::recursive_mutex mutex;
  std::vector<std::pair<int, Log::Listener>> listeners;
  int next_key = 1;
  bool to_stderr = true;
  // Indexed by the numeric value of LogType, so adding a type means enlarging this array.
  std::array<std::size_t, 4> counts{};
};

LogState& State() {
  // Built on first use, so logging from another file's static initialiser finds it ready.
  static LogState state;
  return state;
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Info:
      return "info";
    case LogType::Warning:
      return "warning";
    case LogType::Error:
      return "error";
    case LogType::Exception:
      return "exception";
  }
  return "?";
}

void Log::Info(std::string_view message) {
  Write(LogType::Info, message);
}
void Log::Warning(std::string_view message) {
  Write(LogType::Warning, message);
}
void Log::Error(std::string_view message) {
  Write(LogType::Error, message);
}
void Log::Exception(std::string_view message, std::string_view stack) {
  Write(LogType::Exception, message, stack);
}

void Log::Write(LogType type, std::string_view message, std::string_view stack) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.counts[static_cast<std::size_t>(type)]++;
  if (state.to_stderr) {
    // A string_view need not end in a null character, so the length goes in as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(message.size()),
                 message.data());
    if (!stack.empty())
      std::fprintf(stderr, "%.*s\n", static_cast<int>(stack.size()), stack.data());
  }
  // Only views the caller's text; a listener that keeps a line must copy it.
  const LogMessage entry{type, message, stack};
  for (std::size_t i = 0; i < state.listeners.size(); ++i) state.listeners[i].second(entry);
}

int Log::AddListener(Listener listener) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Keys count up from 1 and removal does not free them, so removing a key twice finds nothing the
  // second time.
  const int key = state.next_key++;
  state.listeners.emplace_back(key, std::move(listener));
  return key;
}

void Log::RemoveListener(int key) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.listeners, [key](const auto& entry) { return entry.first == key; });
}

void Log::SetStderrEnabled(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.to_stderr = enabled;
}

std::size_t Log::Count(LogType type) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return state.counts[static_cast<std::size_t>(type)];
}

}  // namespace Engine
