/*
 * Checks and completes a mesh's vertex lists, then draws them from GPU buffers that are made on
 * first use. The constructor validates, fills in missing colours and normals and measures the
 * bounds, in that order and without touching GL. Draw calls Upload while there is no vertex array,
 * and afterwards just binds it. As the data stays the same after construction, the buffers are
 * filled once.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include <glm/gtc/packing.hpp>

#include "engine/render/Gl.h"

namespace kestrapine {
namespace {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  std::uint32_t color;
};

// Must run before FlatShaded, which follows the indices and steps through corners in threes
// without checks of its own.
void Validate(const MeshData& data) {
  const std::size_t count = data.positions.size();
  if ((!data.normals.empty() && data.normals.size() != count) ||
      (!data.colors.empty() && data.colors.size() != count)) {
    throw std::runtime_error("the normals or colours do not match the positions in number");
  }
  if (data.indices.size() % 3 != 0) throw std::runtime_error("the indices do not make whole triangles");
  if (std::ranges::any_of(data.indices, [&](std::uint32_t index) { return index >= count; })) {
    throw std::runtime_error("an index points past the last vertex");
  }
  if (!std::ranges::all_of(data.positions, [](Vec3 position) { return IsFinite(position); })) {
    throw std::runtime_error("a position is not a finite number");
  }
}

/// Gives each triangle corners of its own, with the triangle's normal.
MeshData FlatShaded(const MeshData& data) {
  // Reads a colour for each index, so the colours must be filled in already. Eight positions with
  // 36 indices become 36 positions with indices 0 to 35; a position that no triangle uses drops
  // out.
  MeshData flat;
  for (const std::uint32_t index : data.indices) {
    flat.positions.push_back(data.positions[index]);
    flat.colors.push_back(data.colors[index]);
  }
  for (auto corner = flat.positions.begin(); corner != flat.positions.end(); corner += 3) {
    // A triangle without area has a zero cross product, which normalizes to NaN; it gets AxisUp
    // instead.
    const Vec3 normal = glm::normalize(glm::cross(corner[1] - corner[0], corner[2] - corner[0]));
    flat.normals.insert(flat.normals.end(), 3, IsFinite(normal) ? normal : AxisUp);
  }
  flat.indices.resize(flat.positions.size());
  std::iota(flat.indices.begin(), flat.indices.end(), 0);
  return flat;
}

/// A unit square that faces along cross(right, up).
void AddSquare(MeshData& data, Vec3 center, Vec3 right, Vec3 up) {
  const auto first = static_cast<std::uint32_t>(data.positions.size());
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    data.positions.push_back(center + (right * corner.x + up * corner.y) / 2.0f);
    data.normals.push_back(glm::cross(right, up));
  }
  // Both triangles, (0, 1, 2) and (0, 2, 3), have a cross product along cross(right, up), so the
  // winding agrees with the normal.
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) data.indices.push_back(first + corner);
}

}  // namespace

Mesh::Mesh(MeshData source) : data(std::move(source)) {
  Validate(data);
  // Validate leaves two cases, a full list or an empty one, so this either changes nothing or
  // fills the whole list.
  data.colors.resize(data.positions.size());
  if (data.normals.empty()) data = FlatShaded(data);
  // Starting from a real position keeps the bounds to the mesh's own points, even far from the
  // origin.
  if (!data.positions.empty()) bounds = {data.positions.front(), data.positions.front()};
  for (const Vec3 position : data.positions) bounds.Include(position);
}

std::shared_ptr<Mesh> Mesh::Cube() {
  constexpr std::array Axes{AxisRight, AxisUp, AxisForward};
  MeshData data;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {1.0f, -1.0f}) {
      // Multiplying one edge by `side` flips the cross product together with the centre, so
      // opposite faces both look outwards.
      AddSquare(data, Axes[axis] * side / 2.0f, Axes[(axis + 1) % 3] * side, Axes[(axis + 2) % 3]);
    }
  }
  return std::make_shared<Mesh>(std::move(data));
}

std::shared_ptr<Mesh> Mesh::Quad() {
  MeshData data;
  AddSquare(data, Vec3(0), -AxisRight, AxisUp);
  return std::make_shared<Mesh>(std::move(data));
}

void Mesh::Draw() const {
  if (!vertexArray) Upload();
  glBindVertexArray(vertexArray.Name());
  glDrawRangeElements(GL_TRIANGLES, 0, data.positions.size() - 1, data.indices.size(), GL_UNSIGNED_INT,
                      nullptr);
  Gl::CountDraw(TriangleCount());
}

void Mesh::Upload() const {
  std::vector<Vertex> vertices;
  vertices.reserve(data.positions.size());
  for (std::size_t i = 0; i < data.positions.size(); ++i) {
    const auto [r, g, b, a] = data.colors[i];
    // Packing clamps each channel to 0 to 1 and rounds it to a byte: 0.2 becomes 51.
    vertices.push_back({data.positions[i], data.normals[i], glm::packUnorm4x8({r, g, b, a})});
  }
  vertexArray = GlObject(GlObject::Kind::VertexArray);
  vertexBuffer = GlObject(GlObject::Kind::Buffer);
  indexBuffer = GlObject(GlObject::Kind::Buffer);
  // The vertex array records the index buffer bound while it is current, so it has to be bound
  // first. Draw relies on that and binds nothing else.
  glBindVertexArray(vertexArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, data.indices.size() * sizeof(std::uint32_t), data.indices.data(),
               GL_STATIC_DRAW);
  // The numbers 0, 1 and 2 match the layout locations in MeshPainter's vertex shader.
  Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Gl::SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

}  // namespace kestrapine
