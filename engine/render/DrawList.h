#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace Engine {

// Texture of a sprite asset, numbered by the TextureRegistry. 0 draws solid colour.
using TextureId = std::uint32_t;
constexpr TextureId kNoTexture = 0;

// Screen pixels with the origin at the bottom left (y up), like pointer positions.
struct DrawVertex {
  float x = 0, y = 0;
  float u = 0, v = 0;  // texture coordinates, (0,0) at the image's top left
  Color color;
};

struct ClipRect {
  float x = 0, y = 0, width = 0, height = 0;  // bottom-left corner and size, screen pixels
  bool enabled = false;
};

struct TextStyle {
  float size_px = 16;
  Color color;
  bool bold = false;
  float outline_px = 0;
  Color outline_color = Color::Black();
};

// One thing to draw, in painting order.
struct DrawCommand {
  enum class Kind { Triangles, Text };
  Kind kind = Kind::Triangles;
  // Triangles: every three vertices from first_vertex make one triangle.
  TextureId texture = kNoTexture;
  std::uint32_t first_vertex = 0;
  std::uint32_t vertex_count = 0;
  // Text: one run of one style, laid out already; drawn with its top-left corner at text_origin.
  std::uint32_t text_offset = 0;
  std::uint32_t text_length = 0;
  Vector2 text_origin;
  float text_scale = 1;  // the run's pixels are scaled by this (world labels)
  TextStyle style;
  ClipRect clip;
};

// Everything one frame shows: built by the engine each frame (buffers reused), drawn by a backend.
class DrawList {
 public:
  void Clear();
  void SetClearColor(Color color) { clear_color_ = color; }
  Color ClearColor() const { return clear_color_; }

  // A textured quad from four corners: bottom-left, bottom-right, top-right, top-left.
  void AddQuad(TextureId texture, const Vector2 (&corners)[4], Color color, ClipRect clip = {});
  // Starts a triangle command; add its vertices with AddVertex.
  void BeginTriangles(TextureId texture, ClipRect clip = {});
  void AddVertex(const DrawVertex& vertex);
  void AddText(std::string_view utf8, Vector2 top_left, const TextStyle& style, float scale = 1,
               ClipRect clip = {});

  const std::vector<DrawCommand>& Commands() const { return commands_; }
  const std::vector<DrawVertex>& Vertices() const { return vertices_; }
  std::string_view TextOf(const DrawCommand& command) const {
    return std::string_view(text_).substr(command.text_offset, command.text_length);
  }

 private:
  std::vector<DrawCommand> commands_;
  std::vector<DrawVertex> vertices_;
  std::string text_;
  Color clear_color_ = Color::Black();
};

}  // namespace Engine
