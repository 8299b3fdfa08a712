/*
 * Checks the container of a binary glTF file, lets tinygltf parse it without files or images, and
 * then converts meshes, materials and node transforms on request. The constructor does the checks
 * and parsing, and the readers draw on the model it leaves in `file`. Geometry and transforms are
 * mirrored in x on the way out, which also means reversing triangles and part of each rotation.
 * Links between parts of the model go through Element, and vertex and index data through
 * ReadAccessor, which compares byte ranges with the buffer before it loads anything.
 */
#include "engine/render/GltfFile.h"

#include <cstring>
#include <numeric>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Node.h"
#include "engine/render/RenderRecords.h"

namespace kestrapine {
namespace {

// The JSON text starts here, behind the total length at byte 8 and the JSON length at byte 12.
constexpr std::size_t HeaderLength = 20;
constexpr std::size_t ChunkHeaderLength = 8;
constexpr int DeepestJson = 64;

// The comparison is aware of signs, so a missing link of -1 is refused and not taken for a huge
// index. The message then reads "there is no node -1".
template <class T>
const T& Element(const std::vector<T>& list, int index, std::string_view what) {
  if (index < 0 || std::cmp_greater_equal(index, list.size())) {
    throw std::runtime_error(fmt::format("there is no {} {}", what, index));
  }
  return list[index];
}

// Copies the bytes because a value in the file need not be aligned for its type.
template <class T>
T Load(const void* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

/// The parser trusts the length of the last chunk, recurses without a limit, and would read other files.
void CheckContainer(const std::string& bytes) {
  if (!bytes.starts_with("glTF")) throw std::runtime_error("it is not a binary glTF file");
  const auto require = [&](std::size_t length) {
    if (bytes.size() < length) throw std::runtime_error("the file is truncated");
  };
  // Has to precede the two loads below, which read up to byte 16.
  require(HeaderLength);
  require(Load<std::uint32_t>(&bytes[8]));
  const std::size_t jsonEnd = HeaderLength + Load<std::uint32_t>(&bytes[12]);
  require(jsonEnd);
  // A file may end with its JSON. Otherwise a whole chunk header must follow: a JSON length of 100
  // ends at 120, so the file needs at least 128 bytes, plus the length given at 120.
  if (bytes.size() > jsonEnd) {
    require(jsonEnd + ChunkHeaderLength);
    require(jsonEnd + ChunkHeaderLength + Load<std::uint32_t>(&bytes[jsonEnd]));
  }

  // Runs while this first parse is under way, so overly deep JSON is refused before tinygltf sees
  // it. Depth 63 passes and 64 throws.
  const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    return depth < DeepestJson ? true : throw std::runtime_error("its JSON is nested too deeply");
  };
  auto json = nlohmann::json::parse(bytes.begin() + HeaderLength, bytes.begin() + jsonEnd, limitDepth);
  // A missing list becomes null here and loops zero times, which is why `json` is not const. A
  // missing byteLength counts as 0 and is refused.
  for (const auto& buffer : json["buffers"]) {
    if (buffer.value("byteLength", 0.0) < 1) throw std::runtime_error("a buffer is empty");
  }
  if (!json["images"].empty()) {
    for (const auto& view : json["bufferViews"]) {
      // Summed as doubles, so large values cannot wrap round to a small end.
      const double end = view.value("byteOffset", 0.0) + view.value("byteLength", 0.0);
      if (end >= bytes.size()) throw std::runtime_error("a buffer view reaches past the end of the file");
    }
  }
}

// Answers that no file exists and none can be read, so a buffer that refers to another file cannot
// pull it in.
tinygltf::FsCallbacks NoFiles() {
  return {.FileExists = [](const std::string&, void*) { return false; },
          .ExpandFilePath = [](const std::string& path, void*) { return path; },
          .ReadWholeFile = [](auto*, std::string*, const std::string&, void*) { return false; }};
}

// Reports success without decoding, so that a file with images still loads.
bool SkipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
               void*) {
  return true;
}

// Normalised values are divided by the largest of their type: an unsigned byte of 128 gives 128 /
// 255 = 0.502.
template <class T>
double LoadInteger(const unsigned char* bytes, bool isNormalized) {
  return Load<T>(bytes) / (isNormalized ? double{std::numeric_limits<T>::max()} : 1.0);
}

double LoadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return Load<float>(bytes);
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return LoadInteger<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return LoadInteger<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return LoadInteger<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return LoadInteger<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      // A double holds each 32-bit integer exactly, so large indices survive.
      return Load<std::uint32_t>(bytes);
    default:
      throw std::runtime_error("an accessor has an unknown component type");
  }
}

Vec3 Mirrored(Vec3 vector) {
  return {-vector.x, vector.y, vector.z};
}

Color FromLinear(Vec4 linear) {
  const Vec4 color = glm::convertLinearToSRGB(glm::clamp(linear, 0.0f, 1.0f));
  return {color.r, color.g, color.b, color.a};
}

/// The fallback, unless the file gives the right number of values.
template <class Vector>
Vector ToVector(const std::vector<double>& values, Vector fallback) {
  if (std::cmp_equal(values.size(), Vector::length())) std::copy(values.begin(), values.end(), &fallback.x);
  return fallback;
}

}  // namespace

GltfFile::GltfFile(const std::string& bytes) {
  CheckContainer(bytes);
  tinygltf::TinyGLTF parser;
  parser.SetFsCallbacks(NoFiles());
  parser.SetImageLoader(SkipImage, nullptr);
  // Keeps the raw JSON text of the extras, which ReadMaterial hands to RenderRecords.
  parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
  std::string error, warning;
  if (!parser.LoadBinaryFromMemory(&file, &error, &warning,
                                   reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
    // Keeps the first line of the error, or all of it if there is just one.
    throw std::runtime_error("it is not valid glTF: " + error.substr(0, error.find('\n')));
  }
  // Only required extensions are looked at; a file that merely offers compression as an option is
  // let through.
  for (const std::string& extension : file.extensionsRequired) {
    if (extension.ends_with("_compression")) throw std::runtime_error("it needs the extension " + extension);
  }
}

const std::vector<int>& GltfFile::SceneNodes() const {
  // A file that names no default scene has -1 here and gets scene 0. One without scenes throws.
  return Element(file.scenes, std::max(file.defaultScene, 0), "scene").nodes;
}

const tinygltf::Node& GltfFile::NodeAt(int index) const {
  return Element(file.nodes, index, "node");
}

const std::vector<tinygltf::Primitive>& GltfFile::Primitives(int mesh) const {
  return Element(file.meshes, mesh, "mesh").primitives;
}

// An attribute that the primitive lacks leaves its list empty. Colours with three components get
// an alpha of 1 from ReadAccessor.
MeshData GltfFile::ReadMesh(const tinygltf::Primitive& primitive) const {
  MeshData data;
  for (const Vec3 position : ReadAttribute(primitive, "POSITION"))
    data.positions.push_back(Mirrored(position));
  for (const Vec3 normal : ReadAttribute(primitive, "NORMAL")) data.normals.push_back(Mirrored(normal));
  for (const Vec4 color : ReadAttribute(primitive, "COLOR_0")) data.colors.push_back(FromLinear(color));
  // Needs the positions first: their count numbers the vertices of a primitive without indices,
  // and bounds the indices of the others.
  data.indices = ReadTriangles(primitive, data.positions.size());
  // Mirroring turns each triangle inside out.
  for (std::size_t i = 2; i < data.indices.size(); i += 3) std::swap(data.indices[i - 1], data.indices[i]);
  return data;
}

Material GltfFile::ReadMaterial(int index) const {
  if (index < 0) return {};
  const tinygltf::Material& source = Element(file.materials, index, "material");
  Material material{.name = source.name};
  // Extras with a "kind" hold a material record of the engine's own, which takes the place of all
  // the glTF fields below.
  if (source.extras.IsObject() && source.extras.Has("kind")) {
    RenderRecords::Read(RenderRecords::Parse(source.extras_json_string), material);
    return material;
  }
  material.isDoubleSided = source.doubleSided;
  material.color = FromLinear(ToVector(source.pbrMetallicRoughness.baseColorFactor, Vec4(1)));
  // Alpha has a meaning only when blending, so other modes become opaque.
  if (source.alphaMode != "BLEND") material.color.a = 1;

  const Vec3 emission = ToVector(source.emissiveFactor, Vec3(0));
  // The order decides when several apply: unlit wins over blending, and blending over emission. A
  // glow takes the emission as its colour and drops the base colour.
  if (source.extensions.contains("KHR_materials_unlit")) {
    material.kind = MaterialKind::Unlit;
  } else if (source.alphaMode == "BLEND") {
    material.kind = MaterialKind::Transparent;
  } else if (emission != Vec3(0)) {
    material.kind = MaterialKind::Glow;
    material.color = FromLinear({emission, 1});
  }
  return material;
}

void GltfFile::ReadTransform(const tinygltf::Node& source, Node& node) {
  Vec3 position = ToVector(source.translation, Vec3(0));
  Vec3 scale = ToVector(source.scale, Vec3(1));
  const Vec4 turn = ToVector(source.rotation, Vec4(0, 0, 0, 1));
  // The file stores x, y, z, w, while the constructor takes w first.
  Quat rotation(turn.w, turn.x, turn.y, turn.z);
  // A full matrix replaces the separate values and is split up: the last column is the position,
  // and the lengths of the axes are the scale.
  if (source.matrix.size() == 16) {
    const Mat4 matrix = glm::make_mat4(source.matrix.data());
    glm::mat3 axes = matrix;
    position = matrix[3];
    scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // A rotation cannot express a reflection, so that goes into the x scale. Axes with the
    // diagonal (1, -1, 1) give a scale of (-1, 1, 1) and leave (-1, -1, 1), a half turn about z.
    if (glm::determinant(axes) < 0) scale.x = -scale.x;
    // An axis of length 0 gives 0 / 0, which ends in the error below.
    for (int axis = 0; axis < 3; ++axis) axes[axis] /= scale[axis];
    rotation = glm::quat_cast(axes);
  }
  if (!IsFinite(position) || !IsFinite(scale) || !IsFinite(rotation)) {
    throw std::runtime_error("its transform is not finite");
  }
  node.SetLocalPosition(Mirrored(position));
  // Mirroring in x reverses turns about y and z but not about x. The scale needs no change, since
  // it acts along the node's own axes.
  node.SetLocalRotation(glm::normalize(Quat(rotation.w, rotation.x, -rotation.y, -rotation.z)));
  node.SetLocalScale(scale);
}

std::vector<glm::dvec4> GltfFile::ReadAccessor(int index) const {
  const tinygltf::Accessor& accessor = Element(file.accessors, index, "accessor");
  if (accessor.sparse.isSparse) throw std::runtime_error(fmt::format("accessor {} is sparse", index));
  const tinygltf::BufferView& view = Element(file.bufferViews, accessor.bufferView, "buffer view");
  const std::vector<unsigned char>& buffer = Element(file.buffers, view.buffer, "buffer").data;
  const int components = tinygltf::GetNumComponentsInType(accessor.type);
  const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  const int stride = accessor.ByteStride(view);
  // Comes before the range check, which would mean nothing with a negative size or stride.
  if (components < 1 || components > 4 || componentSize < 1 || stride < 1) {
    throw std::runtime_error(fmt::format("accessor {} is of a type that no mesh uses", index));
  }
  // In doubles, where no size that a file gives can wrap round.
  const double end = accessor.byteOffset + (accessor.count - 1.0) * stride + components * componentSize;
  // The last element needs no padding behind it: 10 positions of 12 bytes at a stride of 16 end at
  // 9 * 16 + 12 = 156. The view itself must also lie inside the buffer.
  if (end > view.byteLength || static_cast<double>(view.byteOffset) + view.byteLength > buffer.size()) {
    throw std::runtime_error(fmt::format("accessor {} reaches past the end of its data", index));
  }

  // Allocated after the range check, so the count is already bounded by the data that is there. A
  // count of 0 gives an empty list.
  std::vector<glm::dvec4> values(accessor.count, {0, 0, 0, 1});
  for (std::size_t i = 0; i < values.size(); ++i) {
    const unsigned char* element = &buffer[view.byteOffset + accessor.byteOffset + i * stride];
    for (int c = 0; c < components; ++c) values[i][c] = LoadComponent(element + c * componentSize, accessor);
  }
  return values;
}

std::vector<glm::dvec4> GltfFile::ReadAttribute(const tinygltf::Primitive& primitive,
                                                const char* name) const {
  const auto attribute = primitive.attributes.find(name);
  return attribute == primitive.attributes.end() ? std::vector<glm::dvec4>()
                                                 : ReadAccessor(attribute->second);
}

std::vector<std::uint32_t> GltfFile::ReadTriangles(const tinygltf::Primitive& primitive,
                                                   std::size_t vertexCount) const {
  std::vector<std::uint32_t> order;
  if (primitive.indices < 0) {
    order.resize(vertexCount);
    std::iota(order.begin(), order.end(), 0);
  } else {
    for (const glm::dvec4& index : ReadAccessor(primitive.indices)) {
      // A bad index becomes the vertex count, one past the last vertex. It stays recognisable as
      // out of range, and no negative or oversized double is converted to an unsigned integer.
      order.push_back(index.x >= 0 && index.x < vertexCount ? index.x : vertexCount);
    }
  }
  if (primitive.mode == TINYGLTF_MODE_TRIANGLES) return order;

  std::vector<std::uint32_t> triangles;
  // Each further vertex closes one triangle. Odd steps of a strip swap the first two corners to
  // keep the winding: vertices 0 to 3 give (0, 1, 2) and (2, 1, 3). Modes for points and lines
  // match neither branch and yield no triangles.
  for (std::size_t i = 2; i < order.size(); ++i) {
    if (primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN) {
      triangles.insert(triangles.end(), {order[0], order[i - 1], order[i]});
    } else if (primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP) {
      triangles.insert(triangles.end(), {order[i - 2 + i % 2], order[i - 1 - i % 2], order[i]});
    }
  }
  return triangles;
}

}  // namespace kestrapine
