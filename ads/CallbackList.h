#pragma once
#include <exception>
#include <memory>
#include <vector>

#include "engine/compat/StdCompat.h"
#include "engine/core/Delegate.h"
#include "foundation/LogException.h"

namespace TOLM::ADS::Core {

// The ads facade's plain callback lists. Subscribing swaps in a new list with a compare-and-swap,
// so it is safe from any thread; raising walks a snapshot in subscription order, and a failing
// handler is logged and stops the walk (the caller still goes on).
template <class... Args>
class CallbackList {
 public:
  using Handler = Engine::Delegate<void(Args...)>;
  using List = std::vector<Handler>;

  CallbackList& operator+=(Handler handler) {
    if (!handler) return *this;
    Replace([&](List& list) {
      list.push_back(handler);
      return true;
    });
    return *this;
  }
  // Removes the last equal handler, as a multicast delegate does.
  CallbackList& operator-=(const Handler& handler) {
    Replace([&](List& list) {
      for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it == handler) {
          list.erase(std::next(it).base());
          return true;
        }
      return false;
    });
    return *this;
  }

  void Clear() { list_.store(nullptr); }

  explicit operator bool() const {
    const std::shared_ptr<const List> list = list_.load();
    return list && !list->empty();
  }

  void Invoke(Args... args) const {
    const std::shared_ptr<const List> list = list_.load();
    if (!list) return;
    try {
      for (const Handler& handler : *list) handler(args...);
    } catch (const std::exception& e) {
      LogException(e, "AdsInterop");
    } catch (...) {
      LogException(std::current_exception(), "AdsInterop");
    }
  }

 private:
  // `edit` changes a copy and answers whether it changed anything.
  template <class Edit>
  void Replace(Edit edit) {
    std::shared_ptr<const List> current = list_.load();
    for (;;) {
      auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
      if (!edit(*next)) return;
      if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next))))
        return;
    }
  }

  Engine::Compat::AtomicSharedPtr<const List> list_;
};

}  // namespace TOLM::ADS::Core
