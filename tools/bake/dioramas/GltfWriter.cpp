/*
 * Writes a node tree as one binary glTF file. AddNode walks the tree and appends entries to the
 * lists of a JSON document, in which they refer to each other by index, while vertex and index
 * bytes gather in a single buffer. Pack then joins the two. Children are appended before their
 * parent, so the root is the last node, which Pack relies on. Meshes and materials are remembered
 * by pointer, so the tree must stay alive while it is written.
 */
#include "bake/dioramas/GltfWriter.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_precision.hpp>

#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Water.h"

namespace kestrapine::bake {
namespace {

// These codes are fixed by glTF, and AddAccessor must get the one that fits its element type.
constexpr int UnsignedShort = 5123;
constexpr int UnsignedInt = 5125;
constexpr int Float = 5126;
constexpr int VertexTarget = 34962;
constexpr int IndexTarget = 34963;

/// glTF is right-handed.
Vec3 Mirrored(Vec3 vector) {
  return {-vector.x, vector.y, vector.z};
}

std::vector<Vec3> Mirrored(std::vector<Vec3> vectors) {
  for (Vec3& vector : vectors) vector = Mirrored(vector);
  return vectors;
}

// Passes the components on as they are, because glTF wants the bounds of the positions to agree
// with the stored floats.
Json Exact(Vec3 vector) {
  return {vector.x, vector.y, vector.z};
}

// glTF takes colour factors and vertex colours as linear values. The clamp also keeps the 16-bit
// colours in AddGeometry from overflowing. Alpha is dropped, so callers add their own.
Vec3 Linear(Color color) {
  return glm::convertSRGBToLinear(glm::clamp(Vec3(color.r, color.g, color.b), 0.0f, 1.0f));
}

Json Describe(const ParticleSettings& settings) {
  // Must follow the order of the particle shapes, whose value is the index; at() throws for a
  // shape without a name.
  constexpr std::array ShapeNames{"Disc", "Puff", "Sparkle", "Glow", "Confetti", "Petal"};
  Json colors = Json::array();
  for (Color color : settings.colors) colors.push_back(ToJson(color));
  return {{"shape", ShapeNames.at(static_cast<int>(settings.shape))},
          {"colors", colors},
          {"burst", settings.burst},
          {"delay", ToJson(settings.delay)},
          {"rate", ToJson(settings.rate)},
          {"duration", ToJson(settings.duration)},
          {"lifetime", ToJson(settings.lifetime)},
          {"area", ToJson(settings.area)},
          {"velocity", ToJson(settings.velocity)},
          {"spread", ToJson(settings.spread)},
          {"gravity", ToJson(settings.gravity)},
          {"drag", ToJson(settings.drag)},
          {"sway", ToJson(settings.sway)},
          {"size", ToJson(settings.size)},
          {"growth", ToJson(settings.growth)},
          {"spin", ToJson(settings.spin)}};
}

void AppendWord(std::string& bytes, std::uint32_t word) {
  // Lowest byte first, as the format demands, whatever the machine's own order: 0x12345678 becomes
  // 78 56 34 12.
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
}

void AppendChunk(std::string& bytes, std::string_view type, std::string content, char padding) {
  // Rounds up to a multiple of four: 5 bytes become 8, and 8 stay 8. The length written next
  // includes the padding.
  content.resize((content.size() + 3) / 4 * 4, padding);
  AppendWord(bytes, content.size());
  bytes += type;
  bytes += content;
}

}  // namespace

GltfWriter::GltfWriter() : document{{"asset", {{"version", "2.0"}, {"generator", "kestrapine-bake"}}}} {}

std::string GltfWriter::Write(const Node& root) {
  GltfWriter writer;
  writer.AddNode(root);
  return writer.Pack();
}

std::string GltfWriter::WriteMarker(const std::string& name, const Json& extras) {
  // The file has a node but no geometry, so Pack leaves out the buffer and the binary chunk.
  GltfWriter writer;
  writer.Append("nodes", {{"name", name}, {"extras", extras}});
  return writer.Pack();
}

int GltfWriter::Append(const char* list, Json entry) {
  // The first entry creates the list, so a list without entries never appears in the file.
  document[list].push_back(std::move(entry));
  return document[list].size() - 1;
}

int GltfWriter::AddNode(const Node& node) {
  const Quat rotation = node.LocalRotation();
  Json entry{{"name", node.name},
             {"translation", ToJson(Mirrored(node.LocalPosition()))},
             {"rotation", ToJson(Quat(rotation.w, rotation.x, -rotation.y, -rotation.z))},
             {"scale", Exact(node.LocalScale())}};
  std::vector<Primitive> primitives;
  for (const auto& component : node.Components()) {
    if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) {
      primitives.emplace_back(renderer->mesh.get(), renderer->material.get());
    } else if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(component.get())) {
      entry["extras"]["particles"].push_back(Describe(*emitter));
    } else if (const auto* water = dynamic_cast<const Water*>(component.get())) {
      entry["extras"]["water"]["waveHeight"] = ToJson(water->waveHeight);
    }
  }
  if (!primitives.empty()) entry["mesh"] = AddMesh(primitives);
  // The recursion appends each child first and returns its index, which the parent's entry needs
  // before it is appended itself.
  for (const Node* child : node.Children()) entry["children"].push_back(AddNode(*child));
  return Append("nodes", std::move(entry));
}

int GltfWriter::AddMesh(const std::vector<Primitive>& primitives) {
  // The key is the ordered list of mesh and material pointers, so nodes that share both also share
  // one entry and its bytes.
  if (meshes.contains(primitives)) return meshes[primitives];
  Json entry;
  for (const auto& [mesh, material] : primitives) {
    Json primitive = AddGeometry(*mesh);
    primitive["material"] = AddMaterial(*material);
    entry["primitives"].push_back(std::move(primitive));
  }
  return meshes[primitives] = Append("meshes", std::move(entry));
}

int GltfWriter::AddMaterial(const Material& material) {
  if (materials.contains(&material)) return materials[&material];
  Json baseColor = ToJson(Linear(material.color));
  // The alpha is the product of both: a colour with alpha 1 and an opacity of 0.38 give 0.38.
  baseColor.push_back(ToJson(material.color.a * material.opacity));
  Json entry{{"name", material.name},
             {"pbrMetallicRoughness", {{"baseColorFactor", baseColor}, {"metallicFactor", 0}}},
             {"doubleSided", material.isDoubleSided}};
  if (material.kind == MaterialKind::Transparent) entry["alphaMode"] = "BLEND";
  if (material.kind == MaterialKind::Glow) entry["emissiveFactor"] = ToJson(Linear(material.color));
  if (material.kind == MaterialKind::Unlit) {
    entry["extensions"]["KHR_materials_unlit"] = Json::object();
    // Sets the whole list instead of appending, so several unlit materials still name the
    // extension once.
    document["extensionsUsed"] = Json::array({"KHR_materials_unlit"});
  }
  return materials[&material] = Append("materials", std::move(entry));
}

template <class Element>
int GltfWriter::AddAccessor(const std::vector<Element>& elements, int target, Json accessor) {
  const std::size_t length = elements.size() * sizeof(Element);
  accessor["count"] = elements.size();
  // The offset is the buffer's size before the bytes are appended below, so the two steps can't be
  // swapped. Elements here take 12, 8 or 4 bytes, which keeps each offset a multiple of four
  // without padding. A first mesh with 4 vertices and 6 indices has its parts at 0, 48, 96 and
  // 128.
  accessor["bufferView"] =
      Append("bufferViews",
             {{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", length}, {"target", target}});
  buffer.append(reinterpret_cast<const char*>(elements.data()), length);
  return Append("accessors", std::move(accessor));
}

Json GltfWriter::AddGeometry(const Mesh& mesh) {
  const MeshData& data = mesh.Data();
  std::vector<glm::u16vec4> colors;
  // Adding a half makes the cut to whole numbers round to the nearest: 1 gives 65535.5 and is
  // stored as 65535. The fourth part is always full, as the colour's own alpha isn't used.
  for (Color color : data.colors) colors.emplace_back(Vec4(Linear(color), 1) * 65535.0f + 0.5f);
  std::vector<std::uint32_t> indices = data.indices;
  // Mirroring reverses the winding, so the triangle 0 1 2 is written as 0 2 1 to keep its front
  // outside. This needs whole triangles, and works on a copy because the mesh is shared.
  for (std::size_t first = 0; first < indices.size(); first += 3)
    std::swap(indices[first + 1], indices[first + 2]);
  // Mirroring swaps the ends in x: bounds from -1 to 3 become 1 and -3. The min and max below put
  // them in order again.
  const Vec3 a = Mirrored(mesh.LocalBounds().min), b = Mirrored(mesh.LocalBounds().max);

  Json primitive;
  primitive["attributes"]["POSITION"] = AddAccessor(Mirrored(data.positions), VertexTarget,
                                                    {{"componentType", Float},
                                                     {"type", "VEC3"},
                                                     {"min", Exact(glm::min(a, b))},
                                                     {"max", Exact(glm::max(a, b))}});
  primitive["attributes"]["NORMAL"] =
      AddAccessor(Mirrored(data.normals), VertexTarget, {{"componentType", Float}, {"type", "VEC3"}});
  primitive["attributes"]["COLOR_0"] = AddAccessor(
      colors, VertexTarget, {{"componentType", UnsignedShort}, {"type", "VEC4"}, {"normalized", true}});
  primitive["indices"] =
      AddAccessor(indices, IndexTarget, {{"componentType", UnsignedInt}, {"type", "SCALAR"}});
  return primitive;
}

std::string GltfWriter::Pack() {
  constexpr std::uint32_t Version = 2;
  constexpr std::uint32_t HeaderSize = 12;
  const int root = document["nodes"].size() - 1;
  document["scene"] = Append("scenes", {{"nodes", Json::array({root})}});
  // Has to be added before the document is dumped below, or the file would lack the entry that its
  // buffer views refer to.
  if (!buffer.empty()) Append("buffers", {{"byteLength", buffer.size()}});

  std::string chunks;
  AppendChunk(chunks, "JSON", document.dump(), ' ');
  // The length is given because the type ends in a zero character, which a plain string literal
  // would lose.
  if (!buffer.empty()) AppendChunk(chunks, {"BIN\0", 4}, buffer, '\0');
  std::string bytes = "glTF";
  AppendWord(bytes, Version);
  // The total counts the 12 bytes of this header as well as the chunks, so the chunks are built
  // first.
  AppendWord(bytes, HeaderSize + chunks.size());
  return bytes + chunks;
}

}  // namespace kestrapine::bake
