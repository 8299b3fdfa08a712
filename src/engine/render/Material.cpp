/*
 * Reaches a material's numbers, colours and cube map by property name, and mixes a gradient's
 * colour for a given depth. Getter and setter of a value type go through the same lookup, FloatOf
 * or ColorOf, so a name that can be read can also be written. A name the lookup lacks ends in
 * std::invalid_argument.
 */
#include "engine/render/Material.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/math/Math.h"
#include "engine/render/RenderRecords.h"

namespace kestrapine {
namespace {

[[noreturn]] void ThrowUnknown(std::string_view type, std::string_view property) {
  throw std::invalid_argument(fmt::format("a material has no {} named {}", type, property));
}

// `auto&` takes on the constness of `material`, so one lookup gives GetFloat a const reference and
// SetFloat a writable one.
auto& FloatOf(auto& material, std::string_view property) {
  if (property == "_opacity") return material.opacity;
  if (property == "_weight") return material.weight;
  if (property == "_LerpPointAB") return material.gradient.points[0];
  if (property == "_LerpPointBC") return material.gradient.points[1];
  if (property == "_LerpPointCD") return material.gradient.points[2];
  ThrowUnknown("number", property);
}

auto& ColorOf(auto& material, std::string_view property) {
  if (property == "_Color") return material.color;
  if (property == "_HighlightColor") return material.highlightColor;
  if (property == "_ColorA") return material.gradient.colors[0];
  if (property == "_ColorB") return material.gradient.colors[1];
  if (property == "_ColorC") return material.gradient.colors[2];
  if (property == "_ColorD") return material.gradient.colors[3];
  ThrowUnknown("colour", property);
}

}  // namespace

Color Gradient::At(float depth) const {
  // A colour is pure midway between its two points, or at the edge of the view.
  const std::array stops{
      0.0f, points[0], (points[0] + points[1]) / 2, points[1], (points[1] + points[2]) / 2, points[2], 1.0f};
  // Even spans run from a pure colour to a half mix, odd ones from there to the next pure colour.
  // With the default points, depth 0.25 falls in span 1, halfway along: (1 + 0.5) / 2 mixes 0.75
  // of colors[1] into colors[0].
  for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
    if (depth >= stops[i + 1]) continue;
    // The floor avoids dividing by zero when points[0] is 0 and depth is negative; the clamp then
    // gives the first colour.
    const float share = Clamp01((depth - stops[i]) / std::max(stops[i + 1] - stops[i], 1e-6f));
    return Lerp(colors[i / 2], colors[i / 2 + 1], (i % 2 + share) / 2);
  }
  return colors.back();
}

std::shared_ptr<Material> Material::Clay() {
  return std::make_shared<Material>(
      Material{.name = "Clay", .color = Color::Hex(0xDAD8DE), .usesVertexColors = false});
}

std::shared_ptr<Material> Material::Decode(const std::string& bytes, const std::string& path) {
  auto material = std::make_shared<Material>(Material{.name = std::filesystem::path(path).filename()});
  RenderRecords::Read(RenderRecords::Parse(bytes), *material);
  return material;
}

float Material::GetFloat(std::string_view property) const {
  return FloatOf(*this, property);
}

void Material::SetFloat(std::string_view property, float value) {
  FloatOf(*this, property) = value;
}

Color Material::GetColor(std::string_view property) const {
  return ColorOf(*this, property);
}

void Material::SetColor(std::string_view property, Color value) {
  ColorOf(*this, property) = value;
}

void Material::SetCubeMap(std::string_view property, const CubeMap& value) {
  if (property != "_IBL_cube") ThrowUnknown("cube map", property);
  ambient = value;
}

}  // namespace kestrapine
