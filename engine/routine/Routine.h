#pragma once
#include <exception>
#include <memory>
#include <utility>

#include "engine/compat/StdCompat.h"
#include "engine/routine/FramePool.h"
#include "engine/routine/IRoutine.h"

namespace Engine {

// A routine written as a C++ coroutine: `co_yield` a Wait, another Routine (run nested until it
// ends) or any IRoutine. Failures inside the body come out of Step().
class Routine : public IRoutine {
 public:
  struct promise_type {
    Wait current;
    std::exception_ptr failure;

    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      FramePool::Free(frame, size);
    }

    Routine get_return_object() {
      return Routine(Compat::coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    Compat::coro::suspend_always initial_suspend() noexcept { return {}; }
    Compat::coro::suspend_always final_suspend() noexcept { return {}; }
    Compat::coro::suspend_always yield_value(Wait wait) {
      current = std::move(wait);
      return {};
    }
    Compat::coro::suspend_always yield_value(Routine&& nested) {
      current = Wait::Nested(Share(std::move(nested)));
      return {};
    }
    Compat::coro::suspend_always yield_value(std::shared_ptr<IRoutine> nested) {
      current = Wait::Nested(std::move(nested));
      return {};
    }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  // Shared from pooled memory, as the scheduler and nesting hold routines.
  static std::shared_ptr<Routine> Share(Routine&& routine) {
    return std::allocate_shared<Routine>(FramePoolAllocator<Routine>{}, std::move(routine));
  }

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine() override;

  bool Step() override;
  const Wait& Current() const override;
  void Reset() override;
  bool Done() const { return !handle_ || handle_.done(); }

 private:
  explicit Routine(Compat::coro::coroutine_handle<promise_type> handle) : handle_(handle) {}
  Compat::coro::coroutine_handle<promise_type> handle_;
};

}  // namespace Engine
