/*
 * Checks an event whose handlers may subscribe, unsubscribe or throw while it is being called.
 * Each test adds handlers, invokes the event, then looks at the call order, the number of handlers
 * left and the captured log. A handler that throws is logged and removed, and the walk goes on to
 * the next one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "foundation/SafeEvent.h"

namespace TOLM {
namespace {

using Engine::LogType;

TEST(SafeEventTest, SameHandlerTwiceIsOneEntryAndRemoveTakesIt) {
  SafeEvent<int> event;
  int calls = 0;
  // Kept in a variable because += and -= have to recognise the same handler; the lambda written
  // out again would be a different closure.
  SafeEvent<int>::Handler h = [&](int) { ++calls; };
  event += h;
  event += h;
  // An empty handler is ignored, so the count below stays at one.
  event += SafeEvent<int>::Handler();
  EXPECT_EQ(event.Count(), 1u);
  event.Invoke(1);
  EXPECT_EQ(calls, 1);
  event -= h;
  EXPECT_FALSE(event);
}

TEST(SafeEventTest, SelfUnsubscribingAndFailingHandlersDoNotStopTheWalk) {
  Engine::LogCapture log;
  SafeEvent<> event;
  std::vector<std::string> order;
  // Declared before it is assigned, because the lambda captures the variable by reference in order
  // to remove itself.
  SafeEvent<>::Handler leaving;
  leaving = [&] {
    order.push_back("leaving");
    event -= leaving;
  };
  event += leaving;
  event += [&] {
    order.push_back("failing");
    throw std::runtime_error("broken handler");
  };
  event += [&] { order.push_back("last"); };
  event.Invoke();
  EXPECT_EQ(order, (std::vector<std::string>{"leaving", "failing", "last"}));
  EXPECT_EQ(event.Count(), 1u);  // both the leaver and the failing one are gone
  EXPECT_TRUE(log.Contains(LogType::Exception, "SafeEvent runtime_error - broken handler"));
}

TEST(SafeEventTest, InvokeAndClearCallsOnceAndKeepsNewSubscribers) {
  Engine::LogCapture log;
  SafeEvent<> event;
  int first = 0, late = 0;
  event += [&] {
    ++first;
    // Subscribes in the middle of the call. The new handler must neither run in this round nor be
    // swept away by the clearing.
    event += [&] { ++late; };
  };
  event += [] { throw std::logic_error("bad"); };
  event.InvokeAndClear();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(late, 0);
  EXPECT_EQ(event.Count(), 1u);  // the one added during the call
  EXPECT_EQ(log.Count(LogType::Exception), 1u);
  // The second round reaches only the late handler, then leaves the event empty.
  event.InvokeAndClear();
  EXPECT_EQ(late, 1);
  EXPECT_FALSE(event);
}

TEST(SafeEventTest, NestedFailureIsLoggedAsTheInnerOne) {
  Engine::LogCapture log;
  SafeEvent<> event;
  // throw_with_nested throws an object that is both a runtime_error and a nested_exception holding
  // the out_of_range. The log has to name the held one, not the wrapper.
  event += [] {
    try {
      throw std::out_of_range("inner reason");
    } catch (...) {
      std::throw_with_nested(std::runtime_error("wrapper"));
    }
  };
  event.Invoke();
  EXPECT_TRUE(log.Contains(LogType::Exception, "SafeEvent out_of_range - inner reason"));
}

// A wrapper thrown outside any handler, so it carries no inner failure.
struct EmptyWrapper : std::runtime_error, std::nested_exception {
  // The nested_exception base captures the current exception, which is null outside a catch block.
  // Calling rethrow_nested on such an object ends the program, so unwrapping has to check for null
  // first.
  EmptyWrapper() : std::runtime_error("handler call failed") {}
};

TEST(SafeEventTest, WrapperWithoutInnerFailureIsLoggedAndTheHandlerRemoved) {
  // Both ways of invoking meet the same wrapper but log different texts, here as Error and not as
  // Exception.
  for (const bool clear : {false, true}) {
    SCOPED_TRACE(clear ? "InvokeAndClear" : "Invoke");
    Engine::LogCapture log;
    SafeEvent<> event;
    event += [] { throw EmptyWrapper(); };
    if (clear)
      event.InvokeAndClear();
    else
      event.Invoke();
    EXPECT_FALSE(event);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             clear ? "SafeEvent TargetInvocationException: handler call failed"
                                   : "SafeEvent remove with TargetInvocationException: "
                                     "handler call failed"));
  }
}

}  // namespace
}  // namespace TOLM
