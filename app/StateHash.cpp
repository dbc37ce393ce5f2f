/*
 * Boils the state of a run down to 16 hex digits, so that two runs can be compared by one string.
 * Active objects, saved values and the log counts since the run began are written out as text, and
 * that text is hashed. NoteRunStart has to be called before the run for the counts to leave out
 * earlier messages. Any change to the text's layout changes the hashes, so they compare only
 * between builds that share it.
 */
#include "app/StateHash.h"

#include <cmath>
#include <cstdio>
#include <type_traits>
#include <variant>

#include "engine/content/PrefsStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/autoplay/Autoplayer.h"

namespace {

// Thousandths as a whole number, so that the last bits of a float never show; -0 reads 0.
std::string Rounded(float value) {
  if (std::isnan(value)) return "nan";
  // Keeps llround within range: 1e12 times 1000 is 1e15, which fits a long long. Infinities end
  // here too.
  if (std::abs(value) >= 1e12f) return value > 0 ? "big" : "-big";
  // 1.23456 gives 1235, and -0.0001 gives 0.
  return std::to_string(std::llround(static_cast<double>(value) * 1000.0));
}

void Append(std::string& text, Engine::Vector3 v) {
  text += ' ' + Rounded(v.x) + ' ' + Rounded(v.y) + ' ' + Rounded(v.z);
}

// Lengths go before names and texts, so that no text can pass for another's end.
void AppendText(std::string& text, std::string_view value) {
  // "ab" becomes "2:ab".
  text += std::to_string(value.size()) + ':';
  text += value;
}

std::size_t g_errors_before = 0;
std::size_t g_warnings_before = 0;

std::size_t Errors() {
  return Engine::Log::Count(Engine::LogType::Error) +
         Engine::Log::Count(Engine::LogType::Exception);
}

std::size_t Warnings() {
  return Engine::Log::Count(Engine::LogType::Warning);
}

// The autoplayer's object is the run's tool, not its state: a replay without it must match.
bool IsTool(const Engine::SceneObject& object) {
  return object.GetComponent<Autoplayer>() != nullptr;
}

}  // namespace

std::string StateText(const Engine::World& world) {
  std::string text = "objects\n";
  // The order of the objects is part of the text, so the same objects in another order hash
  // differently.
  for (const auto& object : world.Objects()) {
    if (!object->ActiveInHierarchy() || IsTool(*object)) continue;
    const Engine::Transform& t = object->GetTransform();
    AppendText(text, object->Name());
    Append(text, t.LocalPosition());
    Append(text, t.LocalEulerAngles());
    Append(text, t.LocalScale());
    text += '\n';
  }
  text += "prefs\n";
  for (const auto& [key, value] : Engine::PrefsStore::Values()) {
    AppendText(text, key);
    // The letter keeps types apart: the string "1" becomes s1:1, the int 1 becomes i1 and the
    // float 1 becomes f1000.
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::string>) {
            text += " s";
            AppendText(text, v);
          } else if constexpr (std::is_floating_point_v<T>) {
            text += " f" + Rounded(v);
          } else {
            text += " i" + std::to_string(v);
          }
        },
        value);
    text += '\n';
  }
  text += "log " + std::to_string(Errors() - g_errors_before) + ' ' +
          std::to_string(Warnings() - g_warnings_before) + '\n';
  return text;
}

void NoteRunStart() {
  g_errors_before = Errors();
  g_warnings_before = Warnings();
}

std::uint64_t Fnv1a64(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : bytes) {
    // Without the cast a negative char would be sign-extended and flip the upper bits of the hash
    // as well.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

std::string StateHash(const Engine::World& world) {
  // Sixteen digits and the terminator; the zero padding keeps the length fixed.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx",
                static_cast<unsigned long long>(Fnv1a64(StateText(world))));
  return hex;
}
