/*
 * Gives image files their texture ids from one list shared by the whole program. Entries are only
 * ever appended, so an id keeps its meaning.
 */
#include "engine/render/TextureRegistry.h"

namespace Engine {
namespace {

std::vector<TextureRegistry::Entry>& Entries() {
  static std::vector<TextureRegistry::Entry> entries;
  return entries;
}

}  // namespace

bool TextureRegistry::Fits(Vector2 pixel_size) {
  const auto fits = [](float side) { return side > 0 && side <= kMaxSide; };
  return fits(pixel_size.x) && fits(pixel_size.y);
}

TextureId TextureRegistry::Add(std::filesystem::path file, Vector2 pixel_size) {
  auto& entries = Entries();
  // Ids are positions plus one. A file already listed keeps its id and its first pixel size.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].file == file) return static_cast<TextureId>(i + 1);
  entries.push_back({std::move(file), pixel_size});
  return static_cast<TextureId>(entries.size());
}

const TextureRegistry::Entry* TextureRegistry::Find(TextureId id) {
  const auto& entries = Entries();
  if (id == kNoTexture || id > entries.size()) return nullptr;
  // Points into the vector, so use it before the next Add, which may move the entries.
  return &entries[id - 1];
}

std::size_t TextureRegistry::Count() {
  return Entries().size();
}

}  // namespace Engine
