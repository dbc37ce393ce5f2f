#pragma once
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/log/Log.h"
#include "foundation/LogException.h"

namespace TOLM {

// The event list of every global event: ordered, without duplicates, and a failing handler is
// logged and dropped instead of reaching the caller.
template <class... Args>
class SafeEvent {
 public:
  using Handler = Engine::Delegate<void(Args...)>;

  // Appends unless an equal handler is already there; an empty handler changes nothing.
  SafeEvent& operator+=(Handler handler) {
    if (!handler) return *this;
    for (const Handler& h : list_)
      if (h == handler) return *this;
    list_.push_back(std::move(handler));
    return *this;
  }
  // Removes the first equal handler.
  SafeEvent& operator-=(const Handler& handler) {
    for (std::size_t i = 0; i < list_.size(); ++i)
      if (list_[i] == handler) {
        list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(i));
        return *this;
      }
    return *this;
  }

  explicit operator bool() const { return !list_.empty(); }
  std::size_t Count() const { return list_.size(); }
  void Clear() { list_.clear(); }

  // Calls each handler in order. A handler may unsubscribe itself or others: the walk goes on
  // with the successor remembered before the call.
  void Invoke(Args... args) {
    Handler current = list_.empty() ? Handler() : list_.front();
    while (current) {
      const Handler next = SuccessorOf(current);
      if (!Call(current, "SafeEvent remove with TargetInvocationException: ", args...))
        *this -= current;
      current = next;
    }
  }

  // Calls the handlers present now, once, and leaves the event empty; handlers subscribed
  // meanwhile are kept for later and not called now.
  void InvokeAndClear(Args... args) {
    if (list_.empty()) return;
    std::vector<Handler> detached;
    detached.swap(list_);
    for (Handler& h : detached) Call(h, "SafeEvent TargetInvocationException: ", args...);
    // The list keeps its room when nobody subscribed meanwhile, so events told again and again
    // (a channel's stop) do not allocate each time.
    detached.clear();
    if (list_.empty()) list_.swap(detached);
  }

 private:
  Handler SuccessorOf(const Handler& handler) const {
    for (std::size_t i = 0; i < list_.size(); ++i)
      if (list_[i] == handler) return i + 1 < list_.size() ? list_[i + 1] : Handler();
    return Handler();
  }

  // False when the handler failed (and was logged). A wrapper without an inner failure has
  // nothing better to show than its own message, written after `empty_wrapper_line`.
  static bool Call(const Handler& handler, const char* empty_wrapper_line, Args&... args) {
    try {
      handler(args...);
      return true;
    } catch (const std::nested_exception& wrapper) {
      // A failure raised inside a handler called through another layer: log the inner one.
      if (wrapper.nested_ptr()) {
        LogException(wrapper.nested_ptr(), "SafeEvent");
      } else {
        const auto* e = dynamic_cast<const std::exception*>(&wrapper);
        Engine::Log::Error(std::string(empty_wrapper_line) + (e ? e->what() : ""));
      }
    } catch (const std::exception& e) {
      LogException(e, "SafeEvent");
    } catch (...) {
      LogException(std::current_exception(), "SafeEvent");
    }
    return false;
  }

  std::vector<Handler> list_;
};

}  // namespace TOLM
