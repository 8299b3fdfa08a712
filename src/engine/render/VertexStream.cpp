/*
 * Sends a fresh set of vertices to the graphics device for each draw, through one vertex array and
 * one buffer that live as long as the stream. The constructor records the attribute layout, and
 * `DrawRectangle` builds its six vertices and passes them to `Draw`.
 */
#include "engine/render/VertexStream.h"

#include <algorithm>

namespace kestrapine {

VertexStream::VertexStream() {
  glBindVertexArray(vertexArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
  Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Gl::SetAttribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
  Gl::SetAttribute(2, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, extra));
}

void VertexStream::Draw(GLenum mode, std::span<const Vertex> vertices) const {
  glBindVertexArray(vertexArray.Name());
  // The vertex array does not remember this binding, which `glBufferData` needs.
  glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(mode, 0, vertices.size());
  Gl::CountDraw(mode == GL_TRIANGLES ? vertices.size() / 3 : 0);
}

void VertexStream::DrawRectangle(const Rect& area, const Rect& source) const {
  std::array<Vertex, 6> vertices;
  std::ranges::transform(SquareCorners, vertices.begin(), [&](Vec2 corner) {
    // Shares become clip space: an area from 0.25 to 0.75 runs from -0.5 to 0.5.
    return Vertex{.position = {(area.Min() + area.Size() * corner) * 2.0f - 1.0f, 0},
                  .extra = {source.Min() + source.Size() * corner, 0}};
  });
  Draw(GL_TRIANGLES, vertices);
}

}  // namespace kestrapine
