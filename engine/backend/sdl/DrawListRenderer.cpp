#include "engine/backend/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

SDL_Rect WholePixels(float left, float top, float right, float bottom) {
  const int x = static_cast<int>(std::lround(left)), y = static_cast<int>(std::lround(top));
  return {x, y, static_cast<int>(std::lround(right)) - x,
          static_cast<int>(std::lround(bottom)) - y};
}

Uint8 Channel(float c) {
  return static_cast<Uint8>(std::clamp(c, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

void DrawListRenderer::Draw(const DrawList& list, int height, float pixel_scale) {
  const Color clear = list.ClearColor();
  SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const float h = static_cast<float>(height);
  pixel_scale_ = pixel_scale;
  SDL_GetRendererOutputSize(renderer_, &output_.w, &output_.h);
  const auto& commands = list.Commands();
  for (auto it = commands.begin() + static_cast<std::ptrdiff_t>(FirstShown(list, h));
       it != commands.end(); ++it) {
    const DrawCommand& command = *it;
    Clip(command.clip, h);
    if (command.kind == DrawCommand::Kind::Triangles) {
      DrawTriangles(list, command, h);
    } else {
      const SDL_FPoint top_left{command.text_origin.x, h - command.text_origin.y};
      text_.Draw(list.TextOf(command), command.style, top_left, command.text_scale, pixel_scale);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Nothing drawn before an opaque fill of the whole output shows (a fade at its darkest, say):
// those commands are neither drawn nor rasterised.
std::size_t DrawListRenderer::FirstShown(const DrawList& list, float height) const {
  const auto& commands = list.Commands();
  for (std::size_t i = commands.size(); i-- > 0;)
    if (CoversOutput(list, commands[i], height)) return i;
  return 0;
}

bool DrawListRenderer::CoversOutput(const DrawList& list, const DrawCommand& command,
                                    float height) const {
  if (command.kind != DrawCommand::Kind::Triangles || command.texture != kNoTexture ||
      command.clip.enabled || command.vertex_count != 6)
    return false;
  const DrawVertex* v = list.Vertices().data() + command.first_vertex;
  float left = v[0].x, right = v[0].x, bottom = v[0].y, top = v[0].y;
  for (int i = 0; i < 6; ++i) {
    if (Channel(v[i].color.a) != 255) return false;
    left = std::min(left, v[i].x), right = std::max(right, v[i].x);
    bottom = std::min(bottom, v[i].y), top = std::max(top, v[i].y);
  }
  // Two triangles of one upright rectangle, split along a diagonal as a quad is added.
  const auto corner = [&](const DrawVertex& p) {
    return (p.x == left || p.x == right) && (p.y == bottom || p.y == top);
  };
  const auto same = [](const DrawVertex& a, const DrawVertex& b) {
    return a.x == b.x && a.y == b.y;
  };
  const bool diagonal = v[0].x != v[2].x && v[0].y != v[2].y;
  const bool four_corners = !same(v[1], v[5]) && !same(v[1], v[0]) && !same(v[1], v[2]) &&
                            !same(v[5], v[0]) && !same(v[5], v[2]);
  if (!std::all_of(v, v + 6, corner) || !same(v[3], v[0]) || !same(v[4], v[2]) || !diagonal ||
      !four_corners)
    return false;
  const SDL_Rect pixels = WholePixels(left * pixel_scale_, (height - top) * pixel_scale_,
                                      right * pixel_scale_, (height - bottom) * pixel_scale_);
  return pixels.x <= 0 && pixels.y <= 0 && pixels.x + pixels.w >= output_.w &&
         pixels.y + pixels.h >= output_.h;
}

void DrawListRenderer::Clip(const ClipRect& clip, float height) {
  if (!clip.enabled) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect rect{static_cast<int>(std::floor(clip.x)),
                      static_cast<int>(std::floor(height - clip.y - clip.height)),
                      static_cast<int>(std::ceil(clip.width)),
                      static_cast<int>(std::ceil(clip.height))};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void DrawListRenderer::DrawTriangles(const DrawList& list, const DrawCommand& command,
                                     float height) {
  if (command.vertex_count < 3) return;
  vertices_.clear();
  const auto& source = list.Vertices();
  for (std::uint32_t i = 0; i < command.vertex_count; ++i) {
    const DrawVertex& v = source[command.first_vertex + i];
    vertices_.push_back(
        {{v.x, height - v.y},
         {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
         {v.u, v.v}});
  }
  if (UprightQuad(command.texture != kNoTexture)) {
    if (command.texture == kNoTexture)
      FillQuad();
    else
      CopyQuad(command.texture);
    return;
  }
  if (command.texture != kNoTexture && turned_.Available() && TurnedQuad(command.texture)) return;
  const std::optional<TextureCache::Sprite> sprite = textures_.Get(command.texture, ImageSize());
  if (!sprite) return;
  if (sprite->texture) SDL_SetTextureBlendMode(sprite->texture, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, sprite->texture, vertices_.data(),
                     static_cast<int>(vertices_.size()), nullptr, 0);
}

// The renderer truncates its scaled coordinates towards zero: a quarter pixel away from zero
// keeps whole output pixels whole.
SDL_FRect DrawListRenderer::Unscaled(const SDL_Rect& pixels) const {
  auto away = [](int v) { return static_cast<float>(v) + (v < 0 ? -0.25f : 0.25f); };
  if (pixel_scale_ == 1)
    return {static_cast<float>(pixels.x), static_cast<float>(pixels.y),
            static_cast<float>(pixels.w), static_cast<float>(pixels.h)};
  return {away(pixels.x) / pixel_scale_, away(pixels.y) / pixel_scale_,
          away(pixels.w) / pixel_scale_, away(pixels.h) / pixel_scale_};
}

// The output pixels the whole image spans, from the first triangle's corners and their texture
// coordinates, so a turned or partly drawn sprite asks for the same raster as an upright one.
SDL_Point DrawListRenderer::ImageSize() const {
  const SDL_Vertex &a = vertices_[0], &b = vertices_[1], &c = vertices_[2];
  const float e1x = b.position.x - a.position.x, e1y = b.position.y - a.position.y;
  const float e2x = c.position.x - a.position.x, e2y = c.position.y - a.position.y;
  const float d1u = b.tex_coord.x - a.tex_coord.x, d1v = b.tex_coord.y - a.tex_coord.y;
  const float d2u = c.tex_coord.x - a.tex_coord.x, d2v = c.tex_coord.y - a.tex_coord.y;
  const float det = d1u * d2v - d2u * d1v;
  if (std::fabs(det) < 1e-6f) return {1, 1};
  const float per_u = std::hypot(e1x * d2v - e2x * d1v, e1y * d2v - e2y * d1v) / std::fabs(det);
  const float per_v = std::hypot(e2x * d1u - e1x * d2u, e2y * d1u - e1y * d2u) / std::fabs(det);
  return {static_cast<int>(std::lround(std::min(per_u * pixel_scale_, 1e6f))),
          static_cast<int>(std::lround(std::min(per_v * pixel_scale_, 1e6f)))};
}

// An unrotated quad of one colour, showing the whole image when textured, as vertices_ hold it.
bool DrawListRenderer::UprightQuad(bool textured) const {
  if (vertices_.size() != 6) return false;
  const SDL_Vertex &bl = vertices_[0], &br = vertices_[1], &tr = vertices_[2], &tl = vertices_[5];
  auto same = [](const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
  };
  const bool quad = same(vertices_[3], bl) && same(vertices_[4], tr);
  const bool upright = bl.position.y == br.position.y && tl.position.y == tr.position.y &&
                       bl.position.x == tl.position.x && br.position.x == tr.position.x;
  const bool whole_image = bl.tex_coord.x == 0 && bl.tex_coord.y == 1 && tr.tex_coord.x == 1 &&
                           tr.tex_coord.y == 0 && tl.tex_coord.x == 0 && tl.tex_coord.y == 0;
  const bool one_colour = std::all_of(vertices_.begin(), vertices_.end(), [&](const SDL_Vertex& v) {
    return v.color.r == bl.color.r && v.color.g == bl.color.g && v.color.b == bl.color.b &&
           v.color.a == bl.color.a;
  });
  return quad && upright && (whole_image || !textured) && one_colour;
}

// Copied as a rectangle: exact, where the software renderer's two triangles leave a seam along
// the diagonal of large sprites. The sprite is rasterised at its size in output pixels and,
// while that holds, copied 1:1 without resampling; its edges are rounded to whole output pixels
// so that neighbours meet without a gap.
void DrawListRenderer::CopyQuad(TextureId id) {
  const SDL_Vertex &bl = vertices_[0], &br = vertices_[1], &tl = vertices_[5];
  const SDL_Rect pixels = QuadPixels();
  // Nothing to show, and the software renderer would still scale it through a new surface.
  if (!SDL_HasIntersection(&pixels, &output_)) return;
  const int flip = (br.position.x < bl.position.x ? SDL_FLIP_HORIZONTAL : 0) |
                   (tl.position.y > bl.position.y ? SDL_FLIP_VERTICAL : 0);
  const std::optional<TextureCache::Sprite> sprite = textures_.Get(id, {pixels.w, pixels.h}, flip);
  if (!sprite || !sprite->texture) return;
  SDL_Texture* texture = sprite->texture;
  const SDL_FRect target = Unscaled(pixels);
  SDL_SetTextureColorMod(texture, bl.color.r, bl.color.g, bl.color.b);
  SDL_SetTextureAlphaMod(texture, bl.color.a);
  SDL_SetTextureBlendMode(
      texture, sprite->opaque && bl.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const ScaledCopy::Picture picture = scaled_.Scale(texture, sprite->source, {pixels.w, pixels.h});
  SDL_RenderCopyF(renderer_, picture.texture, &picture.source, &target);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

// The output pixels of the quad in vertices_, its edges rounded to whole pixels.
SDL_Rect DrawListRenderer::QuadPixels() const {
  const SDL_Vertex &bl = vertices_[0], &br = vertices_[1], &tl = vertices_[5];
  const float left = std::min(bl.position.x, br.position.x) * pixel_scale_;
  const float right = std::max(bl.position.x, br.position.x) * pixel_scale_;
  const float top = std::min(bl.position.y, tl.position.y) * pixel_scale_;
  const float bottom = std::max(bl.position.y, tl.position.y) * pixel_scale_;
  return WholePixels(left, top, right, bottom);
}

// A whole sprite of one colour on a parallelogram (turned, mirrored or sheared), drawn through
// TurnedCopy; false, with nothing drawn, for any other triangles.
bool DrawListRenderer::TurnedQuad(TextureId id) {
  if (vertices_.size() != 6) return false;
  const SDL_Vertex &a = vertices_[0], &b = vertices_[1], &c = vertices_[2], &d = vertices_[5];
  auto same = [](const SDL_Vertex& p, const SDL_Vertex& q) {
    return p.position.x == q.position.x && p.position.y == q.position.y &&
           p.tex_coord.x == q.tex_coord.x && p.tex_coord.y == q.tex_coord.y;
  };
  auto corner = [](const SDL_Vertex& p) {
    return (p.tex_coord.x == 0 || p.tex_coord.x == 1) && (p.tex_coord.y == 0 || p.tex_coord.y == 1);
  };
  auto colour = [&](const SDL_Vertex& p) {
    return p.color.r == a.color.r && p.color.g == a.color.g && p.color.b == a.color.b &&
           p.color.a == a.color.a;
  };
  if (!same(vertices_[3], a) || !same(vertices_[4], c) || !corner(a) || !corner(b) || !corner(c) ||
      !corner(d) || !std::all_of(vertices_.begin(), vertices_.end(), colour))
    return false;
  if (a.color.a == 0) return true;  // nothing shows
  // Output pixels to texture coordinates, from the first triangle; the fourth corner must agree.
  const float s = pixel_scale_;
  const float e1x = (b.position.x - a.position.x) * s, e1y = (b.position.y - a.position.y) * s;
  const float e2x = (c.position.x - a.position.x) * s, e2y = (c.position.y - a.position.y) * s;
  const float det = e1x * e2y - e2x * e1y;
  if (std::fabs(det) < 1e-3f) return false;
  const float d1u = b.tex_coord.x - a.tex_coord.x, d1v = b.tex_coord.y - a.tex_coord.y;
  const float d2u = c.tex_coord.x - a.tex_coord.x, d2v = c.tex_coord.y - a.tex_coord.y;
  // (u, v) = tex(a) + [d1 d2] * inverse([e1 e2]) * (p - a)
  const SDL_FPoint per_x{(d1u * e2y - d2u * e1y) / det, (d1v * e2y - d2v * e1y) / det};
  const SDL_FPoint per_y{(d2u * e1x - d1u * e2x) / det, (d2v * e1x - d1v * e2x) / det};
  const auto at = [&](float x, float y) {
    const float px = x * s - a.position.x * s, py = y * s - a.position.y * s;
    return SDL_FPoint{a.tex_coord.x + px * per_x.x + py * per_y.x,
                      a.tex_coord.y + px * per_x.y + py * per_y.y};
  };
  const SDL_FPoint fourth = at(d.position.x, d.position.y);
  if (std::fabs(fourth.x - d.tex_coord.x) > 1e-3f || std::fabs(fourth.y - d.tex_coord.y) > 1e-3f)
    return false;
  float left = a.position.x, right = left, top = a.position.y, bottom = top;
  for (const SDL_Vertex* p : {&b, &c, &d}) {
    left = std::min(left, p->position.x), right = std::max(right, p->position.x);
    top = std::min(top, p->position.y), bottom = std::max(bottom, p->position.y);
  }
  SDL_Rect area{static_cast<int>(std::floor(std::max(left * s, -1e6f))),
                static_cast<int>(std::floor(std::max(top * s, -1e6f))), 0, 0};
  area.w = static_cast<int>(std::ceil(std::min(right * s, 1e6f))) - area.x;
  area.h = static_cast<int>(std::ceil(std::min(bottom * s, 1e6f))) - area.y;
  SDL_Rect shown;
  if (!SDL_IntersectRect(&area, &output_, &shown)) return true;
  const std::optional<TextureCache::Sprite> sprite = textures_.Pixels(id, ImageSize());
  if (!sprite) return true;
  const SDL_Rect& source = sprite->source;
  const float w = static_cast<float>(source.w), h = static_cast<float>(source.h);
  const SDL_FPoint origin = at(0, 0);
  const TurnedCopy::Mapping mapping{
      {origin.x * w, origin.y * h}, {per_x.x * w, per_x.y * h}, {per_y.x * w, per_y.y * h}};
  const TurnedCopy::Picture picture = turned_.Turn(*sprite->pixels, source, mapping, shown);
  if (!picture.texture) return true;
  SDL_SetTextureColorMod(picture.texture, a.color.r, a.color.g, a.color.b);
  SDL_SetTextureAlphaMod(picture.texture, a.color.a);
  const SDL_FRect target = Unscaled(shown);
  SDL_RenderCopyF(renderer_, picture.texture, &picture.source, &target);
  return true;
}

// A rectangle fill: the software renderer blends a translucent triangle through a new surface
// each time, a rectangle in place.
void DrawListRenderer::FillQuad() {
  const SDL_Color& c = vertices_[0].color;
  const SDL_FRect target = Unscaled(QuadPixels());
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &target);
}

}  // namespace Engine
