#pragma once
#include <chrono>
#include <concepts>
#include <cstddef>
#include <exception>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/format/EnumNames.h"
#include "engine/format/NumberText.h"
#include "engine/format/Random.h"
#include "engine/platform/RuntimePlatform.h"
#include "foundation/LogException.h"

namespace TOLM {

// Small stateless tools shared by the whole layer.
class Utils {
 public:
  static bool isEditor();
  static Engine::RuntimePlatform GetTargetPlatform();

  // The constant speed that covers the distance in `duration`; 0 for a zero duration.
  static float CalcMultiplier(float current, float target, float duration);
  // `current` moved towards `target` by at most `max_delta` (a negative one moves away).
  static float MoveTowards(float current, float target, float max_delta);
  static float CalcMultiplier(Engine::Vector3 current, Engine::Vector3 target, float duration);

  template <Engine::NamedEnum E>
  static void Add(std::set<std::string>& names, E value) {
    names.emplace(Engine::EnumNames<E>::ToString(value));
  }

  // 32 lower-case hexadecimal digits of the MD5 of the text's UTF-8 bytes.
  static std::string Md5Sum(std::string_view text);

  // Stores the local time now under `key` and asks for a prefs save.
  static void SetCurrentTimeToPref(std::string_view key);
  // Whether now is later than the time under `key` plus the delay; `fallback` when the key holds
  // no readable time.
  static bool HasTimePassed(std::string_view key, int days, bool fallback);
  static bool HasTimePassed(std::string_view key, std::chrono::milliseconds delay, bool fallback);

  static void LogException(const std::exception& e, const std::string& prefix) {
    TOLM::LogException(e, prefix);
  }

  // "Length = 2\n0:\ta\n1:\tb\n".
  template <class List>
  static std::string ConvertToString(const List& list) {
    std::string text = "Length = " + std::to_string(std::size(list)) + "\n";
    std::size_t index = 0;
    for (const auto& element : list)
      text += std::to_string(index++) + ":\t" + TextOf(element) + "\n";
    return text;
  }

  template <class T>
  static std::vector<T> CopyAndAddToEnd(const std::vector<T>& items, T element) {
    std::vector<T> copy;
    copy.reserve(items.size() + 1);
    copy.insert(copy.end(), items.begin(), items.end());
    copy.push_back(std::move(element));
    return copy;
  }

  // In place, each order equally likely, drawing from the engine's random source.
  template <class List>
  static void ShuffleThis(List& list) {
    for (int n = static_cast<int>(std::size(list)); n > 1; --n) {
      using std::swap;
      swap(list[static_cast<std::size_t>(n - 1)],
           list[static_cast<std::size_t>(Engine::Random::Range(0, n))]);
    }
  }

  // The value whose name matches ignoring case, else `fallback`.
  template <Engine::NamedEnum E>
  static E ToEnum(std::string_view text, E fallback) {
    return Engine::EnumNames<E>::Parse(text, true).value_or(fallback);
  }

  // Assets cannot be created at run time: a fresh default instance stands in.
  template <class T>
  static T CreateScriptableAsset(std::string_view /*path*/, bool /*ask*/) {
    return T{};
  }

 private:
  template <class T>
  static std::string TextOf(const T& value) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
      if constexpr (std::is_floating_point_v<T>)
        return Engine::NumberText::Format(value);
      else
        return std::to_string(value);
    } else if constexpr (std::is_pointer_v<T>) {
      return value ? TextOf(*value) : "null";
    } else {
      return value.ToString();
    }
  }
};

}  // namespace TOLM
