#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Info, Warning, Error, Exception };

struct LogMessage {
  LogType type;
  std::string_view message;
  std::string_view stack;
};

// The engine's one log. Lines go to stderr (unless muted) and to every listener.
// Safe to call from any thread; listeners are called under the log's lock.
class Log {
 public:
  using Listener = std::function<void(const LogMessage&)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Exception(std::string_view message, std::string_view stack = {});
  static void Write(LogType type, std::string_view message, std::string_view stack = {});

  // Returns a key for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int key);

  static void SetStderrEnabled(bool enabled);
  // Lines written since start of run, by type.
  static std::size_t Count(LogType type);
};

const char* LogTypeName(LogType type);

}  // namespace Engine
