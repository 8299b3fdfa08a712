/*
 * Turns JSON records into materials, post-process settings and the components of a model's node.
 * Fields are filled through ReadField, which picks the Convert overload by the field's type, keeps
 * the present value when the key is absent, and puts the key in front of an error's message.
 * ApplyExtras hands the parts of a node's extras to the Add functions, in an order that matters
 * because AddWater changes meshes already on the node.
 */
#include "engine/render/RenderRecords.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PostProcess.h"
#include "engine/render/Sun.h"
#include "engine/render/Water.h"

namespace kestrapine {
namespace {

using Json = nlohmann::json;

constexpr float DefaultFacetSize = 0.9f;
// FromName casts a position in these lists to the enum, so each list must keep its enum's order.
// "Sparkle" at position 2 becomes ParticleShape 2, the number that the particle shader calls
// Sparkle.
constexpr std::array MaterialKindNames{"Lit", "Transparent", "Glow", "Unlit", "Backdrop"};
constexpr std::array ParticleShapeNames{"Disc", "Puff", "Sparkle", "Glow", "Confetti", "Petal"};

template <class Enum>
Enum FromName(const Json& value, const auto& names) {
  const auto match = std::ranges::find(names, value.get<std::string>());
  if (match == names.end()) throw std::runtime_error(fmt::format("{} is not a known name", value.dump()));
  return static_cast<Enum>(match - names.begin());
}

// A new overload must stand above ReadField, or the template will not find it.
void Convert(const Json& value, bool& field) {
  field = value.get<bool>();
}

void Convert(const Json& value, float& field) {
  field = value.get<float>();
  // A number such as 1e39 fits a double but turns infinite as a float.
  if (!std::isfinite(field)) throw std::runtime_error("the number is too large");
}

void Convert(const Json& value, int& field) {
  // Clamped as a double, because casting one beyond int's range is undefined: 3e9 becomes
  // 1000000000, while 2.9 is cut to 2.
  field = static_cast<int>(std::clamp(value.get<double>(), -1e9, 1e9));
}

void Convert(const Json& value, Vec3& field) {
  // Fewer than three numbers make at() throw; further ones are ignored.
  for (int axis = 0; axis < 3; ++axis) Convert(value.at(axis), field[axis]);
}

void Convert(const Json& value, Color& field) {
  std::string text = value.get<std::string>();
  // Six digits mean opaque: FF8000 becomes FF8000FF, of which the shift leaves FF8000 and the low
  // byte gives alpha 255 / 255 = 1.
  if (text.size() == 7) text += "FF";
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], end, rgba, 16).ptr != end) {
    throw std::runtime_error(fmt::format("{} is not a colour", value.dump()));
  }
  field = Color::Hex(rgba >> 8, (rgba & 0xFF) / 255.0f);
}

void Convert(const Json& value, std::vector<Color>& field) {
  // A list in the record replaces the default colours rather than adding to them.
  field.clear();
  for (const Json& color : value) Convert(color, field.emplace_back());
}

void Convert(const Json& value, MaterialKind& field) {
  field = FromName<MaterialKind>(value, MaterialKindNames);
}

void Convert(const Json& value, ParticleShape& field) {
  field = FromName<ParticleShape>(value, ParticleShapeNames);
}

/// Leaves the field alone when the record lacks the key.
void ReadField(const Json& record, const std::string& key, auto& field) {
  try {
    // contains() is false for anything but an object, so "water": true gives water with its
    // defaults.
    if (record.contains(key)) Convert(record[key], field);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", key, error.what()));
  }
}

void AddSun(const Json& record, Node& node) {
  // Starting from the node's own angles keeps its rotation when the record has no "euler".
  Vec3 euler = node.LocalEulerAngles();
  ReadField(record, "euler", euler);
  node.SetLocalEulerAngles(euler);

  Sun& sun = node.Add<Sun>();
  ReadField(record, "color", sun.color);
  ReadField(record, "intensity", sun.intensity);
  ReadField(record, "shadowStrength", sun.shadowStrength);
  // One "horizon" colour fills four of the six faces; an absent key leaves its faces as they were.
  constexpr std::array FaceKeys{"horizon", "horizon", "sky", "ground", "horizon", "horizon"};
  for (std::size_t i = 0; i < FaceKeys.size(); ++i) ReadField(record, FaceKeys[i], sun.ambient.faces[i]);
}

void AddBackdrop(const Json& record, Node& node) {
  // The kind is set before Read, so a record that names a kind of its own overrides it.
  auto material = std::make_shared<Material>(Material{.name = node.name, .kind = MaterialKind::Backdrop});
  RenderRecords::Read(record, *material);
  node.layer = Layers::Background;
  node.Add<MeshRenderer>(Mesh::Quad(), std::move(material));
}

// Recuts the mesh of each MeshRenderer the node has by now, so those must already hold a mesh.
// Water is added after the loop, which keeps the component list unchanged while it is walked.
void AddWater(const Json& record, Node& node) {
  float facetSize = DefaultFacetSize;
  ReadField(record, "facetSize", facetSize);
  for (const auto& component : node.Components()) {
    if (auto* renderer = dynamic_cast<MeshRenderer*>(component.get())) {
      renderer->mesh = Water::CutIntoFacets(*renderer->mesh, facetSize);
    }
  }
  ReadField(record, "waveHeight", node.Add<Water>().waveHeight);
}

void AddEmitter(const Json& record, Node& node) {
  // Emitters from records ignore scale unless the record asks for it.
  ParticleSettings settings{.inheritsScale = false};
  ReadField(record, "shape", settings.shape);
  ReadField(record, "colors", settings.colors);
  ReadField(record, "burst", settings.burst);
  ReadField(record, "delay", settings.delay);
  ReadField(record, "rate", settings.rate);
  ReadField(record, "duration", settings.duration);
  ReadField(record, "lifetime", settings.lifetime);
  ReadField(record, "area", settings.area);
  ReadField(record, "velocity", settings.velocity);
  ReadField(record, "spread", settings.spread);
  ReadField(record, "gravity", settings.gravity);
  ReadField(record, "drag", settings.drag);
  ReadField(record, "sway", settings.sway);
  ReadField(record, "size", settings.size);
  ReadField(record, "growth", settings.growth);
  ReadField(record, "spin", settings.spin);
  ReadField(record, "inheritsScale", settings.inheritsScale);
  node.Add<ParticleEmitter>(std::move(settings));
}

}  // namespace

Json RenderRecords::Parse(const std::string& text) {
  Json record = Json::parse(text);
  // Without this check an array or a bare number would pass for a record with no keys and quietly
  // yield the defaults.
  if (!record.is_object()) throw std::runtime_error("it is not a JSON object");
  return record;
}

void RenderRecords::Read(const Json& record, Material& material) {
  ReadField(record, "kind", material.kind);
  ReadField(record, "usesVertexColors", material.usesVertexColors);
  ReadField(record, "isDoubleSided", material.isDoubleSided);
  for (const auto& [key, value] : record.items()) {
    // Keys with a leading underscore become the material's named values, a number as a float and
    // anything else as a colour. Other unknown keys are skipped.
    if (!key.starts_with('_')) continue;
    if (value.is_number()) {
      float number = 0;
      ReadField(record, key, number);
      material.SetFloat(key, number);
    } else {
      Color color;
      ReadField(record, key, color);
      material.SetColor(key, color);
    }
  }
}

// A new setting needs a line here, or its key in a file has no effect.
void RenderRecords::Read(const Json& record, PostProcessSettings& settings) {
  ReadField(record, "exposure", settings.exposure);
  ReadField(record, "contrast", settings.contrast);
  ReadField(record, "saturation", settings.saturation);
  ReadField(record, "tint", settings.tint);
  ReadField(record, "vignette", settings.vignette);
  ReadField(record, "bloom", settings.bloom);
  ReadField(record, "bloomThreshold", settings.bloomThreshold);
}

void RenderRecords::ApplyExtras(const Json& extras, Node& node) {
  // A node whose extras lack the key is switched on, whatever it was before.
  bool active = true;
  ReadField(extras, "active", active);
  node.SetActive(active);
  // Water comes before the backdrop, so that the backdrop's quad is not cut into facets.
  if (extras.contains("water")) AddWater(extras["water"], node);
  if (extras.contains("sun")) AddSun(extras["sun"], node);
  if (extras.contains("backdrop")) AddBackdrop(extras["backdrop"], node);
  if (!extras.contains("particles")) return;
  const Json& particles = extras["particles"];
  // A single record makes one emitter, an array one for each element, all on the same node.
  if (!particles.is_array()) return AddEmitter(particles, node);
  for (const Json& record : particles) AddEmitter(record, node);
}

}  // namespace kestrapine
