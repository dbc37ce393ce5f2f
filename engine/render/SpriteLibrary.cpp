/*
 * Loads sprites on first request and caches them by name. A load finds the file, reads its pixel
 * size from the SVG tag or PNG header, checks that size, then adds the pivot and registers the
 * texture. Failures are logged and cached too. Cached sprites and the pivot table share one state,
 * which Clear drops together.
 */
#include "engine/render/SpriteLibrary.h"

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include <cctype>

#include "engine/content/Resources.h"
#include "engine/format/JsonDocument.h"
#include "engine/format/NumberText.h"
#include "engine/log/Log.h"
#include "engine/render/TextureRegistry.h"

namespace Engine {
namespace {

// With its sign and exponent, so that "1e9" reads as the size it is and "-5" is refused.
std::string LeadingNumber(const std::string& text) {
  // Without any other character end is npos and the whole text is kept; "200px" gives "200".
  const std::size_t end = text.find_first_not_of("0123456789.eE+-");
  return text.substr(0, end);
}

struct Library {
  // std::less<> lets find take a string_view without building a string.
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
  // Empty until the first PivotOf call.
  std::optional<JsonDocument> pivots;
};

Library& State() {
  static Library library;
  return library;
}

// The number at the start of an attribute's value: width="200" or width="200px".
std::optional<float> SvgAttribute(const std::string& tag, const std::string& name) {
  for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
    // Requires white space before the name, so the "width" inside "stroke-width" is passed over.
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    std::size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    // The length check comes first so that tag[i + 1] exists; a match without = and a quote moves
    // on to the next one.
    if (i + 1 >= tag.size() || tag[i] != '=' || (tag[i + 1] != '"' && tag[i + 1] != '\'')) continue;
    const auto value = NumberText::Parse<float>(LeadingNumber(tag.substr(i + 2)));
    if (value) return value;
  }
  return std::nullopt;
}

std::optional<Vector2> SvgSize(const std::filesystem::path& file) {
  std::ifstream in(file);
  // Only the first 4096 bytes are searched, so the svg tag must start within them.
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // A shorter file ends the read early; gcount trims the unread zero bytes.
  head.resize(static_cast<std::size_t>(in.gcount()));
  const std::size_t svg = head.find("<svg");
  if (svg == std::string::npos) return std::nullopt;
  const std::string tag = head.substr(svg, head.find('>', svg) - svg);
  const auto width = SvgAttribute(tag, "width");
  const auto height = SvgAttribute(tag, "height");
  if (!width || !height) return std::nullopt;
  return Vector2{*width, *height};
}

// Reads just the first 24 bytes: the 8-byte signature, the first chunk's length and type, then
// width at byte 16 and height at byte 20.
std::optional<Vector2> PngSize(const std::filesystem::path& file) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  if (std::string_view(reinterpret_cast<const char*>(header), kSignature.size()) != kSignature)
    return std::nullopt;
  // PNG stores integers with the highest byte first: 0, 0, 1, 0 is 256.
  auto be32 = [&](int at) {
    return static_cast<float>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                              header[at + 3]);
  };
  return Vector2{be32(16), be32(20)};
}

Vector2 PivotOf(Library& library, std::string_view name) {
  constexpr Vector2 kCentre{0.5f, 0.5f};
  // Loaded once; if there is no record, an empty object is stored instead, so later sprites don't
  // try again and get the centre.
  if (!library.pivots)
    library.pivots = Resources::LoadRecord("Sprites/pivots")
                         .value_or(JsonDocument{"Sprites/pivots.json", nlohmann::json::object()});
  const auto pivot = library.pivots->Root().Find(name);
  if (!pivot) return kCentre;
  const auto xy = pivot->As<std::vector<float>>();
  if (!xy) return kCentre;
  if (xy->size() != 2) {
    pivot->Warn("is not [x, y]; the centre is used");
    return kCentre;
  }
  return {(*xy)[0], (*xy)[1]};
}

std::unique_ptr<Sprite> LoadSprite(Library& library, std::string_view name) {
  const auto file = Resources::FindFile("Sprites/" + std::string(name), {".svg", ".png"});
  if (!file) {
    Log::Error("Sprite not found: " + std::string(name));
    return nullptr;
  }
  const auto pixels = file->extension() == ".png" ? PngSize(*file) : SvgSize(*file);
  if (!pixels) {
    Log::Error("Sprite " + std::string(name) + " has no readable size: " + file->string());
    return nullptr;
  }
  // Checked before anything is created, so a refused sprite never reaches TextureRegistry::Add.
  if (!TextureRegistry::Fits(*pixels)) {
    Log::Error("Sprite " + std::string(name) + " is refused: its size " +
               NumberText::Format(pixels->x) + "x" + NumberText::Format(pixels->y) +
               " is not above 0 and at most " + std::to_string(TextureRegistry::kMaxSide) +
               " pixels a side: " + file->string());
    return nullptr;
  }
  auto sprite = std::make_unique<Sprite>();
  sprite->name = std::string(name);
  sprite->pixel_size = *pixels;
  // A 200x50 pixel image becomes 2 by 0.5 world units.
  sprite->size = *pixels / SpriteLibrary::kPixelsPerUnit;
  sprite->pivot = PivotOf(library, name);
  sprite->texture = TextureRegistry::Add(*file, *pixels);
  return sprite;
}

}  // namespace

const Sprite* SpriteLibrary::Get(std::string_view name) {
  Library& library = State();
  auto it = library.sprites.find(name);
  if (it == library.sprites.end()) {
    // A nullptr result is stored as well, so a missing sprite is looked up and logged once until
    // Clear.
    it = library.sprites.emplace(std::string(name), LoadSprite(library, name)).first;
  }
  return it->second.get();
}

void SpriteLibrary::Clear() {
  // Destroys the cached sprites, so pointers obtained from Get must not be used afterwards. The
  // pivots are read again on the next load.
  State() = Library{};
}

}  // namespace Engine
