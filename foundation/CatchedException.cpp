/*
 * Builds a loggable failure from a caught exception and its trace text.
 */
#include "foundation/CatchedException.h"

#include <typeinfo>

#include "foundation/TypeName.h"

namespace TOLM {
namespace {

std::string CleanTrace(std::string trace) {
  static const std::string noise = " (at <00000000000000000000000000000000>:0)";
  // The search resumes at the erased position, because the text after it has moved there.
  for (std::size_t at = trace.find(noise); at != std::string::npos; at = trace.find(noise, at))
    trace.erase(at, noise.size());
  return trace + "\n^^^";
}

}  // namespace

// typeid on the reference gives the thrown object's own type, not std::exception.
CatchedException::CatchedException(const std::string& prefix, const std::exception& e,
                                   const std::string& trace)
    : std::runtime_error(prefix + " " + ShortTypeName(typeid(e)) + " - " + e.what()),
      stack_trace_(CleanTrace(trace)) {}

}  // namespace TOLM
