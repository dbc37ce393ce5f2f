#pragma once
#include <exception>
#include <typeinfo>

namespace TOLM {

// The start-up gate every start-up initialiser passes first; the project setting
// `static_awake_initialization` can close it.
class AwakeStatic {
 public:
  // Raised by a closed gate. Logged as one short line without a trace.
  class SkipAwakeStatic : public std::exception {
   public:
    const char* what() const noexcept override { return "by TOLM Settings."; }
  };

  static bool enabled;

  // Returns when the gate is open, raises SkipAwakeStatic otherwise. The type does not matter.
  static void Done(const std::type_info& initialiser);
};

}  // namespace TOLM
