#pragma once
#include <any>
#include <string>
#include <string_view>
#include <unordered_map>

namespace TOLM {

// A global scratch table of values by key. Main thread only.
class BufferManager {
 public:
  static void SetVar(std::string key, std::any value);
  // The stored value when there is one of type T, else `fallback`.
  template <class T>
  static T GetVar(std::string_view key, T fallback = T{}) {
    const std::any* value = Find(key);
    const T* typed = value ? std::any_cast<T>(value) : nullptr;
    return typed ? *typed : fallback;
  }
  // The table is dropped when its last key goes.
  static void RemoveVar(std::string_view key);

 private:
  static const std::any* Find(std::string_view key);
};

}  // namespace TOLM
