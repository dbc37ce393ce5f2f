/*
 * Collects a frame's drawing as commands that refer to shared vertex and text buffers by offset,
 * so the buffers may grow without breaking earlier commands. Command order is painting order.
 */
#include "engine/render/DrawList.h"

namespace Engine {

// The clear colour is kept.
void DrawList::Clear() {
  commands_.clear();
  vertices_.clear();
  text_.clear();
}

void DrawList::AddQuad(TextureId texture, const Vector2 (&c)[4], Color color, ClipRect clip) {
  BeginTriangles(texture, clip);
  // v is 1 at the bottom corners because texture coordinates start at the image's top left while
  // screen y points up.
  const DrawVertex bl{c[0].x, c[0].y, 0, 1, color};
  const DrawVertex br{c[1].x, c[1].y, 1, 1, color};
  const DrawVertex tr{c[2].x, c[2].y, 1, 0, color};
  const DrawVertex tl{c[3].x, c[3].y, 0, 0, color};
  // Two triangles sharing the bottom-left to top-right diagonal, six vertices in all.
  for (const DrawVertex& v : {bl, br, tr, bl, tr, tl}) AddVertex(v);
}

void DrawList::BeginTriangles(TextureId texture, ClipRect clip) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Triangles;
  command.texture = texture;
  command.first_vertex = static_cast<std::uint32_t>(vertices_.size());
  command.clip = clip;
  commands_.push_back(command);
}

void DrawList::AddVertex(const DrawVertex& vertex) {
  vertices_.push_back(vertex);
  // Counts towards the latest command, so BeginTriangles must come first with no AddText in
  // between.
  commands_.back().vertex_count++;
}

void DrawList::AddText(std::string_view utf8, Vector2 top_left, const TextStyle& style, float scale,
                       ClipRect clip) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Text;
  // Taken before the append, so it marks where this run starts.
  command.text_offset = static_cast<std::uint32_t>(text_.size());
  command.text_length = static_cast<std::uint32_t>(utf8.size());
  command.text_origin = top_left;
  command.text_scale = scale;
  command.style = style;
  command.clip = clip;
  text_.append(utf8);
  commands_.push_back(command);
}

}  // namespace Engine
