#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Delegate.h"

namespace Engine {

// Ordered, duplicate-free list of handlers for the engine's own events. Handlers may add or
// remove handlers while it is being invoked: removed ones are skipped, added ones wait for the
// next invocation. Failures propagate to the caller.
template <class... A>
class Event {
 public:
  using Handler = Delegate<void(A...)>;

  void Add(Handler handler) {
    if (!handler || Contains(handler)) return;
    // Never grow the list being walked: handlers added during an invocation join afterwards.
    (depth_ > 0 ? added_ : handlers_).push_back(std::move(handler));
  }

  bool Contains(const Handler& handler) const {
    for (const Handler& h : handlers_)
      if (h == handler) return true;
    for (const Handler& h : added_)
      if (h == handler) return true;
    return false;
  }

  void Remove(const Handler& handler) {
    for (std::size_t i = 0; i < added_.size(); ++i)
      if (added_[i] == handler) {
        added_.erase(added_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    for (std::size_t i = 0; i < handlers_.size(); ++i)
      if (handlers_[i] == handler) {
        if (depth_ > 0) {
          handlers_[i] = Handler();
          dirty_ = true;
        } else {
          handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
      }
  }

  void Invoke(A... args) {
    ++depth_;
    const std::size_t count = handlers_.size();
    try {
      for (std::size_t i = 0; i < count; ++i)
        if (handlers_[i]) handlers_[i](args...);
    } catch (...) {
      Leave();
      throw;
    }
    Leave();
  }

  std::size_t Count() const {
    std::size_t n = added_.size();
    for (const Handler& h : handlers_) n += h ? 1 : 0;
    return n;
  }
  void Clear() {
    added_.clear();
    if (depth_ > 0) {
      for (Handler& h : handlers_) h = Handler();
      dirty_ = true;
    } else {
      handlers_.clear();
    }
  }

 private:
  void Leave() {
    if (--depth_ > 0) return;
    if (dirty_) std::erase_if(handlers_, [](const Handler& h) { return !h; });
    dirty_ = false;
    for (Handler& h : added_) handlers_.push_back(std::move(h));
    added_.clear();
  }

  std::vector<Handler> handlers_;
  std::vector<Handler> added_;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace Engine
