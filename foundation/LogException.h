#pragma once
#include <exception>
#include <string>

namespace TOLM {

// The one way caught failures are logged: wrapped in a CatchedException under a prefix that
// names the component.
void LogException(const std::exception& e, const std::string& prefix);
// For a failure caught as `...` (a non-standard exception).
void LogException(std::exception_ptr failure, const std::string& prefix);

}  // namespace TOLM
