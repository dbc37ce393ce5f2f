#pragma once
#include <stdexcept>
#include <string>

namespace TOLM {

// A public operation was given a missing or invalid argument.
class ArgumentError : public std::invalid_argument {
 public:
  ArgumentError(std::string parameter, const std::string& message)
      : std::invalid_argument(message + " (Parameter '" + parameter + "')"),
        parameter_(std::move(parameter)) {}
  const std::string& Parameter() const { return parameter_; }

 private:
  std::string parameter_;
};

}  // namespace TOLM
