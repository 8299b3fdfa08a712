#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/CubeMap.h"

namespace kestrapine {

enum class MaterialKind {
  Lit,
  /// Lit, seen through by its opacity, and casting no shadow.
  Transparent,
  /// Shines in its own colour, however dark the light.
  Glow,
  /// Its plain colour, seen through by its opacity, and casting no shadow.
  Unlit,
  /// Fills the camera's whole view with the gradient, whatever its mesh and wherever it stands.
  Backdrop,
};

/// Four colours from the top of the view to the bottom. Each point, 0 at the top and 1 at the bottom, is
/// where two neighbours are mixed half and half.
struct Gradient {
  std::array<Color, 4> colors;
  std::array<float, 3> points{1 / 6.0f, 0.5f, 5 / 6.0f};

  Color At(float depth) const;
  bool operator==(const Gradient&) const = default;
};

/// How a surface looks. The names in quotes reach the fields through the accessors below.
struct Material {
  static constexpr std::array Extensions{".json"};

  std::string name;
  MaterialKind kind = MaterialKind::Lit;
  /// "_Color"
  Color color;
  /// Whether the mesh's colours multiply `color`.
  bool usesVertexColors = true;
  bool isDoubleSided = false;
  /// "_opacity", times the alpha of `color`. At 0 the surface is not drawn.
  float opacity = 1;
  /// "_weight": how far, 0 to 1, the surface has turned to shining in "_HighlightColor".
  float weight = 0;
  Color highlightColor = Color::Hex(0xFFC94D);
  /// "_IBL_cube": takes the place of the sun's ambient light.
  std::optional<CubeMap> ambient;
  /// "_ColorA" to "_ColorD"; "_LerpPointAB", "_LerpPointBC" and "_LerpPointCD".
  Gradient gradient;

  /// A new material of plain light-grey clay, which hides the mesh's colours.
  static std::shared_ptr<Material> Clay();
  static std::shared_ptr<Material> Decode(const std::string& bytes, const std::string& path);

  /// All of these throw on a name that is not listed above.
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  void SetCubeMap(std::string_view property, const CubeMap& value);

  bool operator==(const Material&) const = default;
};

}  // namespace kestrapine
