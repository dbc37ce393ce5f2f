#pragma once
#include <exception>
#include <stdexcept>
#include <string>

namespace TOLM {

// A caught failure rewritten for the log: "<prefix> <short type> - <message>", with the trace
// cleaned and closed by "^^^".
class CatchedException : public std::runtime_error {
 public:
  CatchedException(const std::string& prefix, const std::exception& e,
                   const std::string& trace = "");

  const std::string& StackTrace() const { return stack_trace_; }
  const std::string& Source() const { return source_; }

 private:
  std::string stack_trace_;
  std::string source_;
};

}  // namespace TOLM
