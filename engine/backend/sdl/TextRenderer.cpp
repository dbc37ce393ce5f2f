/*
 * Draws single lines of text as cached white textures, tinted at the moment of drawing. A line
 * goes from Draw to Run, which on a cache miss has RenderLine split the text with Segment, render
 * each piece in its script's font and join the pieces with Compose, after which Upload makes the
 * texture. Measure takes the same split but only adds up widths. The split, the pieces and the
 * terminated copy live in members reused from call to call, so a new line overwrites what the last
 * one left there. Cache ages count in the frame numbers given to Sweep.
 */
#include "engine/backend/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Runs and measures unused for five seconds are dropped.
constexpr long kTextMaxAge = 300;
constexpr SDL_Color kWhite{255, 255, 255, 255};

// Sizes become whole pixels before they enter a key, so 12.0 and 12.4 share one cached run.
int Pixels(float value) {
  return static_cast<int>(std::lround(value));
}

// An outline asked for is at least one pixel wide.
int OutlinePixels(float value) {
  // A width of 0.3 rounds to 0 and is raised to 1; zero or less means no outline.
  return value > 0 ? std::max(1, Pixels(value)) : 0;
}

// The modulation multiplies the texture, so white glyphs take exactly this colour. It stays set on
// the texture, which labels of other colours may share, so Draw sets it before each copy.
void Tint(SDL_Texture* texture, Color color) {
  // Clamped first, since a float outside the byte's range has no defined conversion; 0.5 gives
  // 127.5 + 0.5 = 128.
  auto channel = [](float c) { return static_cast<Uint8>(std::clamp(c, 0.0f, 1.0f) * 255 + 0.5f); };
  SDL_SetTextureColorMod(texture, channel(color.r), channel(color.g), channel(color.b));
  SDL_SetTextureAlphaMod(texture, channel(color.a));
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontFiles files)
    : renderer_(renderer),
      fonts_(std::move(files)),
      runs_(kTextMaxAge, [](GlyphRun& run) { run.Destroy(); }),
      measures_(kTextMaxAge) {}

// The SDL renderer must outlive this object, because SDL destroys a renderer's textures together
// with it.
TextRenderer::~TextRenderer() {
  runs_.Clear();
}

void TextRenderer::Sweep(long frame) {
  runs_.Sweep(frame);
  measures_.Sweep(frame);
  fonts_.Sweep(frame);
}

void TextRenderer::DropUnused() {
  runs_.DropUnused();
  measures_.DropUnused();
  fonts_.DropUnused();
}

// SDL_ttf takes C strings, while a piece of a line has no terminator of its own. The pointer holds
// only until the next call, which reuses the buffer.
const char* TextRenderer::Terminated(std::string_view text) {
  scratch_.assign(text);
  return scratch_.c_str();
}

// Taken from the regular Latin face whatever the text or weight, so lines of one size are equally
// tall in any script. Without that font, 1.2 times the size stands in.
float TextRenderer::LineHeight(float size_px) {
  TTF_Font* font = fonts_.Get(Script::Latin, Pixels(size_px), false, 0);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : size_px * 1.2f;
}

void TextRenderer::Segment(std::string_view utf8, int size_px, bool bold) {
  TextSegmenter::Split(utf8, scripts_);
  segments_.clear();
  for (const ScriptRun& run : scripts_) {
    // Latin and common runs are not checked for missing glyphs: they already use the face that
    // others fall back to.
    const bool own_face = run.script != Script::Latin && run.script != Script::Common;
    TTF_Font* font = own_face ? fonts_.Get(run.script, size_px, bold, 0) : nullptr;
    const std::size_t end = run.offset + run.length;
    for (std::size_t at = run.offset; at < end;) {
      const std::size_t start = at;
      const char32_t c = TextSegmenter::Next(utf8, at);
      // A space stays in its run even if the face lacks it, so words are not split into separately
      // shaped pieces.
      const bool has = !font || c == U' ' || TTF_GlyphIsProvided32(font, c);
      const Script script = has ? run.script : Script::Common;
      // The first character of a script run opens a segment even if the script matches the one
      // before, so back() is never read on an empty list. An Arabic run whose face lacks a mark in
      // its middle becomes three segments: Arabic, Common, Arabic.
      if (start != run.offset && segments_.back().script == script)
        segments_.back().length += at - start;
      else
        segments_.push_back({start, at - start, script});
    }
  }
}

Vector2 TextRenderer::Measure(std::string_view utf8, float size_px, bool bold) {
  const TextKeyView key{utf8, Pixels(size_px), bold, 0};
  if (const Vector2* known = measures_.Find(key)) return *known;
  float width = 0;
  Segment(utf8, key.size_px, bold);
  for (const ScriptRun& s : segments_) {
    TTF_Font* font = fonts_.Get(s.script, key.size_px, bold, 0);
    int w = 0, h = 0;
    // A piece without a font or that fails to measure adds no width, just as RenderLine leaves it
    // out of the picture.
    if (font && TTF_SizeUTF8(font, Terminated(utf8.substr(s.offset, s.length)), &w, &h) == 0)
      width += static_cast<float>(w);
  }
  const Vector2 size{width, LineHeight(size_px)};
  return measures_.Insert({std::string(utf8), key.size_px, bold, 0}, size);
}

// Joins pieces_ into one surface without freeing them, which is left to RenderLine. Each piece
// carries the outline's margin on both sides, so neighbours overlap by two margins: widths 44 and
// 34 with outline 2 advance 40 and 30, and the line is 74 wide.
SDL_Surface* TextRenderer::Compose(int outline_px, bool right_to_left) {
  int advances = 0, ascent = 0;
  for (const Piece& p : pieces_) {
    advances += p.surface->w - 2 * outline_px;
    ascent = std::max(ascent, p.ascent);
  }
  int height = 0;
  // Pieces are lowered to a shared baseline: with ascents 20 and 16 the second starts 4 pixels
  // down, which can make the line taller than any piece.
  for (const Piece& p : pieces_) height = std::max(height, ascent - p.ascent + p.surface->h);
  SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, advances + 2 * outline_px, height, 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
  if (!line) return nullptr;
  // Transparent white, so blending white glyphs onto it keeps their edges white.
  SDL_FillRect(line, nullptr, SDL_MapRGBA(line->format, 255, 255, 255, 0));
  int before = 0;  // advances of the pieces already placed
  for (const Piece& p : pieces_) {
    const int advance = p.surface->w - 2 * outline_px;
    // Pieces come in logical order; right to left, the first goes to the right end. With advances
    // 40 and 30 they land at x 30 and 0.
    SDL_Rect at{right_to_left ? advances - before - advance : before, ascent - p.ascent,
                p.surface->w, p.surface->h};
    // Blended rather than copied, or the transparent margin of one piece would erase the edge of
    // its neighbour.
    SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(p.surface, nullptr, line, &at);
    before += advance;
  }
  return line;
}

SDL_Surface* TextRenderer::RenderLine(std::string_view utf8, int size_px, bool bold,
                                      int outline_px) {
  Segment(utf8, size_px, bold);
  pieces_.clear();
  bool right_to_left = false, strong_seen = false;
  for (const ScriptRun& s : segments_) {
    TTF_Font* font = fonts_.Get(s.script, size_px, bold, outline_px);
    if (!font) continue;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, Terminated(utf8.substr(s.offset, s.length)), kWhite);
    if (!surface) continue;
    // The first rendered piece with a script of its own sets the direction of the whole line;
    // without one it runs left to right.
    if (!strong_seen && s.script != Script::Common) {
      strong_seen = true;
      right_to_left = TextSegmenter::IsRightToLeft(s.script);
    }
    pieces_.push_back({surface, TTF_FontAscent(font)});
  }
  // A lone piece is handed to the caller as it is, so it must not reach the loop that frees the
  // pieces.
  if (pieces_.size() == 1) return pieces_[0].surface;
  SDL_Surface* line = pieces_.empty() ? nullptr : Compose(outline_px, right_to_left);
  for (const Piece& p : pieces_) SDL_FreeSurface(p.surface);
  return line;
}

// Takes over the surface and frees it even when no texture can be made; null passes through.
SDL_Texture* TextRenderer::Upload(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

const GlyphRun& TextRenderer::Run(const TextKeyView& key) {
  if (const GlyphRun* known = runs_.Find(key)) return *known;
  GlyphRun run;
  run.outline_px = key.outline_px;
  run.fill = Upload(RenderLine(key.text, key.size_px, key.bold, 0));
  if (run.fill) SDL_QueryTexture(run.fill, nullptr, nullptr, &run.width, &run.height);
  if (run.fill && key.outline_px > 0)
    run.outline = Upload(RenderLine(key.text, key.size_px, key.bold, key.outline_px));
  // Kept even when empty, so text that cannot be drawn is not retried every frame.
  return runs_.Insert({std::string(key.text), key.size_px, key.bold, key.outline_px}, run);
}

void TextRenderer::Draw(std::string_view utf8, const TextStyle& style, SDL_FPoint top_left,
                        float scale, float pixel_scale) {
  // Less than one output pixel high, the text would not be seen, so nothing is rendered or cached.
  if (utf8.empty() || style.size_px * scale * pixel_scale < 1) return;
  const TextKeyView key{utf8, Pixels(style.size_px * pixel_scale), style.bold,
                        OutlinePixels(style.outline_px * pixel_scale)};
  const GlyphRun& run = Run(key);
  if (!run.fill) return;
  // Glyphs are rendered at output resolution and shrunk back to coordinates: size 20 with a pixel
  // scale of 2 is rendered at 40 pixels and, at scale 1, drawn with k = 0.5.
  const float k = scale / pixel_scale;
  if (run.outline) {
    // The outline's picture is larger by its width on each side, so it starts that much up and to
    // the left, and is drawn first to lie under the fill.
    const float o = static_cast<float>(run.outline_px) * k;
    int w = 0, h = 0;
    SDL_QueryTexture(run.outline, nullptr, nullptr, &w, &h);
    const SDL_FRect around{top_left.x - o, top_left.y - o, static_cast<float>(w) * k,
                           static_cast<float>(h) * k};
    Tint(run.outline, style.outline_color);
    SDL_RenderCopyF(renderer_, run.outline, nullptr, &around);
  }
  const SDL_FRect fill{top_left.x, top_left.y, static_cast<float>(run.width) * k,
                       static_cast<float>(run.height) * k};
  Tint(run.fill, style.color);
  SDL_RenderCopyF(renderer_, run.fill, nullptr, &fill);
}

}  // namespace Engine
