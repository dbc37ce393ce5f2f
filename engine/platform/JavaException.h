#pragma once
#include <stdexcept>

namespace Engine {

// A failure on the Java side of the bridge: a missing class or object, an exception thrown by
// Java code, or a result of another type than the caller asked for.
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Engine
