/*
 * Holds the table behind a pointer that the first write creates and that removing the last key or
 * a run-state reset drops; without a table, lookups find nothing.
 */
#include "foundation/BufferManager.h"

#include <memory>

#include "engine/runtime/RunState.h"

namespace TOLM {
namespace {

// The is_transparent tag, together with std::equal_to<>, lets find take a string_view without
// building a std::string.
struct Hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using Table = std::unordered_map<std::string, std::any, Hash, std::equal_to<>>;

std::unique_ptr<Table> g_buffer = std::make_unique<Table>();
const Engine::RunState::Registration kRunState{Engine::RunLayer::Foundation, "BufferManager",
                                               [] { g_buffer.reset(); }};

}  // namespace

void BufferManager::SetVar(std::string key, std::any value) {
  if (!g_buffer) g_buffer = std::make_unique<Table>();
  g_buffer->insert_or_assign(std::move(key), std::move(value));
}

void BufferManager::RemoveVar(std::string_view key) {
  if (!g_buffer) return;
  if (const auto it = g_buffer->find(key); it != g_buffer->end()) g_buffer->erase(it);
  if (g_buffer->empty()) g_buffer.reset();
}

const std::any* BufferManager::Find(std::string_view key) {
  if (!g_buffer) return nullptr;
  const auto it = g_buffer->find(key);
  // The pointer leads into the table and ends with its entry.
  return it == g_buffer->end() ? nullptr : &it->second;
}

}  // namespace TOLM
