#pragma once
#include <string_view>

namespace TOLM {

// Guards the hidden window's code: compares without leaking the code's length through an early
// exit, and after MAX_WRONG_CODES wrong codes in a row refuses every try for LOCK_SECONDS of real
// time. The count outlives the access window, so reopening it does not clear a lock.
class AccessGate {
 public:
  static constexpr int MAX_WRONG_CODES = 5;
  static constexpr double LOCK_SECONDS = 60;

  enum class Verdict { Accepted, Wrong, Locked };

  // An empty `expected` accepts nothing; an empty `content` is no try.
  static Verdict Check(std::string_view content, std::string_view expected);
  // Real seconds until tries are heard again; 0 when not locked.
  static double LockLeft();
  static int WrongCodes() { return wrong_codes_; }
  // Every byte of the longer text is looked at, whatever differs first.
  static bool SameCode(std::string_view a, std::string_view b);

  static void Reset();

 private:
  static inline int wrong_codes_ = 0;
  static inline double locked_until_ = 0;
};

}  // namespace TOLM
