/*
 * Logs a caught failure's wrapped message and stack trace; the pointer overload first recovers the
 * exception and then uses the other.
 */
#include "foundation/LogException.h"

#include "engine/log/Log.h"
#include "foundation/CatchedException.h"

namespace TOLM {

void LogException(const std::exception& e, const std::string& prefix) {
  const CatchedException wrapped(prefix, e);
  Engine::Log::Exception(wrapped.what(), wrapped.StackTrace());
}

void LogException(std::exception_ptr failure, const std::string& prefix) {
  try {
    // Rethrowing is how the stored type is recovered; the pointer must not be null.
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    LogException(e, prefix);
  } catch (...) {
    LogException(std::runtime_error("unknown failure"), prefix);
  }
}

}  // namespace TOLM
